#pragma once

#include "engine/base/owner.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

// Routines: functions that wait, frame by frame, on the main thread.
//
//     Routine Door::Open(float seconds) {
//         co_await WaitForSeconds(seconds);
//         const bool paid = co_await AskForKey();    // a nested Task<bool>
//     }
//     StartRoutine(Open(2));
//
// A routine does nothing until an owner starts it or another routine awaits it. It ends with its owner, unresumed.
// Take parameters by value, and never write one as a capturing lambda: the captures die before the routine does.
// What it throws reaches the routine that awaits it, and in the end the log.
namespace dravelund::engine {

class Wait;

// One started routine, with the chain of routines nested in it.
struct Strand {
    std::coroutine_handle<> Root;
    std::coroutine_handle<> Innermost;
    const std::exception_ptr* Failure = nullptr;
    Wait* Waiting = nullptr;
    int WaitingSince = 0;
    bool Stepping = false;
    bool Ended = false;

    void Step();
    // A routine that is in the middle of a step runs on to its next wait.
    void Stop();
};

// The base of everything that a routine can wait for. IsOver is asked once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    virtual bool IsOver() = 0;
    virtual bool AtEndOfFrame() const { return false; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Begin(*routine.promise().Host, routine);
    }
    void await_resume() const {}

protected:
    ~Wait() = default;

private:
    void Begin(Strand& strand, std::coroutine_handle<> routine);
};

namespace detail {

struct PromiseBase {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> routine) const noexcept {
            return routine.promise().Next();
        }
        void await_resume() const noexcept {}
    };

    // Frames are recycled, so that a routine that nests another in every step allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    std::coroutine_handle<> Enter(std::coroutine_handle<> self, Strand* host, std::coroutine_handle<> caller);
    std::coroutine_handle<> Next() noexcept;

    Strand* Host = nullptr;
    std::coroutine_handle<> Caller;
    std::exception_ptr Failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { Result.emplace(std::move(value)); }
    T Take() { return std::move(Result.value()); }
    std::optional<T> Result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void Take() const {}
};

} // namespace detail

// A routine with a result. Routine is Task<void>. An empty one ends at once.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task()
        requires std::is_void_v<T>
    = default;
    Task(Task&& other) noexcept : _routine(std::exchange(other._routine, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_routine, other._routine);
        return *this;
    }
    ~Task() {
        if (_routine) _routine.destroy();
    }

    bool await_ready() const { return !_routine || _routine.done(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        return _routine.promise().Enter(_routine, caller.promise().Host, caller);
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>)
            if (!_routine) return;
        if (_routine.promise().Failure) std::rethrow_exception(_routine.promise().Failure);
        return _routine.promise().Take();
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> routine) : _routine(routine) {}

    std::coroutine_handle<promise_type> _routine;
};

// For starting a task whose result nobody needs.
template <class T>
Routine IgnoreResult(Task<T> task) {
    co_await task;
}

class NextFrame final : public Wait {
public:
    bool IsOver() override { return true; }
};

// Until this frame has been drawn.
class EndOfFrame final : public Wait {
public:
    bool IsOver() override { return true; }
    bool AtEndOfFrame() const override { return true; }
};

// Scaled engine time, which runs on while a run is paused. Takes at least one frame.
class WaitForSeconds final : public Wait {
public:
    explicit WaitForSeconds(float seconds);
    bool IsOver() override;

private:
    double _until;
};

// Real time. Takes at least one frame.
class WaitForSecondsRealtime final : public Wait {
public:
    explicit WaitForSecondsRealtime(double seconds);
    bool IsOver() override;

private:
    double _until;
};

// Costs no frame when the condition already holds.
template <std::predicate Condition>
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}

    bool await_ready() { return _condition(); }
    bool IsOver() override {
        try {
            return _condition();
        } catch (...) {
            _failure = std::current_exception();
            return true;
        }
    }
    void await_resume() const {
        if (_failure) std::rethrow_exception(_failure);
    }

private:
    Condition _condition;
    std::exception_ptr _failure;
};

template <std::predicate Condition>
auto WaitWhile(Condition condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

// A started routine, to stop it or to await its end. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Strand> strand) : _strand(std::move(strand)) {}

    bool IsRunning() const { return _strand && !_strand->Ended; }
    // False for an empty handle, which is also what an owner returns when it refuses a routine.
    bool WasStarted() const { return _strand != nullptr; }
    void Stop() const;

    auto operator co_await() const {
        return WaitWhile([handle = *this] { return handle.IsRunning(); });
    }

private:
    std::shared_ptr<Strand> _strand;
};

} // namespace dravelund::engine
