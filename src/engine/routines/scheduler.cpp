/*
 * Keeps the application's started routines in one list and resumes those whose wait is over.
 * Ordinary waits and end-of-frame waits are served by separate passes over that list. An ended
 * strand stays listed until a pass closes, so indices hold while steps run.
 */
#include "engine/routines/scheduler.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/recycled_memory.h"
#include "engine/base/time.h"

namespace dravelund::engine {
namespace {

struct Strands {
    std::vector<std::shared_ptr<Strand>> List;

    ~Strands() {
        for (const auto& strand : List)
            strand->Stop();
    }
};

Routine Nothing() {
    co_return;
}

// A condition is code of the routine's own, and so may stop it.
bool IsOver(Strand& strand) {
    bool over = false;
    strand.Stepping = true;
    const bool failed = !Guarded([&] { over = strand.Waiting->IsOver(); });
    strand.Stepping = false;
    // While Stepping was set, Stop only marked the strand, as the running condition may live in
    // the routine's frame. This second call destroys it.
    if (failed || strand.Ended) strand.Stop();
    return over;
}

void StepAll(bool endOfFrame) {
    auto& strands = PerApplication<Strands>().List;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, and only those there at the start, as a step may add more.
    for (std::size_t i = 0, count = strands.size(); i < count; ++i) {
        Strand& strand = *strands[i];
        if (strand.Ended || !strand.Waiting || strand.Waiting->AtEndOfFrame() != endOfFrame) continue;
        // A wait begun in frame 10 is first asked in frame 11.
        if (!endOfFrame && strand.WaitingSince == Time::FrameCount()) continue;
        if (IsOver(strand)) strand.Step();
    }
    std::erase_if(strands, [](const auto& strand) { return strand->Ended; });
}

} // namespace

std::shared_ptr<Strand> Scheduler::Add(Routine routine) {
    // An empty routine has no promise, and the strand needs one for Host and Failure.
    if (!routine._routine) routine = Nothing();
    const auto root = std::exchange(routine._routine, {});
    auto strand = std::allocate_shared<Strand>(
        RecyclingAllocator<Strand>(), Strand{.Root = root, .Innermost = root, .Failure = &root.promise().Failure});
    root.promise().Host = strand.get();
    return PerApplication<Strands>().List.emplace_back(std::move(strand));
}

void Scheduler::StepRoutines() {
    StepAll(false);
}

void Scheduler::StepEndOfFrame() {
    StepAll(true);
}

} // namespace dravelund::engine
