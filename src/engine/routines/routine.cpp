#include "engine/routines/routine.h"

#include "engine/base/log.h"
#include "engine/base/recycled_memory.h"
#include "engine/base/time.h"

namespace dravelund::engine {
namespace {

// Lets a wait of a whole number of frames end on that frame, whatever rounding did to the sum.
constexpr double Tolerance = 1e-6;

} // namespace

void Strand::Step() {
    if (Ended) return;
    Waiting = nullptr;
    Stepping = true;
    Innermost.resume();
    Stepping = false;

    const std::exception_ptr failure = Root.done() ? *Failure : nullptr;
    if (Ended || Root.done()) Stop();
    Log::Exception(failure);
}

void Strand::Stop() {
    Ended = true;
    if (Root && !Stepping) std::exchange(Root, {}).destroy();
}

void Wait::Begin(Strand& strand, std::coroutine_handle<> routine) {
    strand.Innermost = routine;
    strand.Waiting = this;
    strand.WaitingSince = Time::FrameCount();
}

void* detail::PromiseBase::operator new(std::size_t size) {
    return TakeRecycled(size);
}

void detail::PromiseBase::operator delete(void* frame, std::size_t size) {
    GiveRecycled(frame, size);
}

std::coroutine_handle<> detail::PromiseBase::Enter(std::coroutine_handle<> self, Strand* host,
                                                   std::coroutine_handle<> caller) {
    Host = host;
    Caller = caller;
    return Host->Ended ? std::noop_coroutine() : self;
}

std::coroutine_handle<> detail::PromiseBase::Next() noexcept {
    if (!Caller) return std::noop_coroutine();
    if (!Host->Ended) return Caller;
    Log::Exception(Failure); // Its caller has been stopped and will never hear of it.
    return std::noop_coroutine();
}

WaitForSeconds::WaitForSeconds(float seconds) : _until(Time::PreciseNow() + seconds - Tolerance) {}

bool WaitForSeconds::IsOver() {
    return Time::PreciseNow() >= _until;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds) : _until(Time::Realtime() + seconds - Tolerance) {}

bool WaitForSecondsRealtime::IsOver() {
    return Time::Realtime() >= _until;
}

void RoutineHandle::Stop() const {
    // The handle may itself live in the routine that is about to be destroyed.
    if (const auto strand = _strand) strand->Stop();
}

} // namespace dravelund::engine
