#pragma once

#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/routines/routine.h"

#include <variant>

namespace dravelund::engine {

// An answer that comes later, from a callback or another routine. Copies share it, and any number of routines can
// await it: they get the value or the failure. The first answer counts.
template <class T = void>
class Future {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsDone() const { return _state->Result || _state->Failure; }
    bool HasFailed() const { return _state->Failure != nullptr; }

    void Resolve(Value value = {}) const {
        if (!IsDone()) _state->Result.emplace(std::move(value));
    }
    void Fail(std::exception_ptr failure) const {
        if (!IsDone()) _state->Failure = std::move(failure);
    }
    template <std::derived_from<std::exception> Failure>
    void Fail(Failure failure) const {
        Fail(std::make_exception_ptr(std::move(failure)));
    }

    Task<T> operator co_await() const { return Await(*this); }

private:
    static Task<T> Await(Future future) {
        co_await WaitUntil([&future] { return future.IsDone(); });
        if (future.HasFailed()) std::rethrow_exception(future._state->Failure);
        if constexpr (!std::is_void_v<T>) co_return *future._state->Result;
    }

    struct State {
        std::optional<Value> Result;
        std::exception_ptr Failure;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

// Listens from when it is awaited until the event has come.
inline Routine NextRaise(Event<>& event) {
    const Owner listener;
    bool wasRaised = false;
    event.Subscribe(&listener, [&] { wasRaised = true; });
    co_await WaitUntil([&] { return wasRaised; });
}

} // namespace dravelund::engine
