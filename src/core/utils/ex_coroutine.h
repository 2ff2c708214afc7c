#pragma once

#include "engine/base/ref.h"
#include "engine/routines/routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravelund {

// A slot for one run of routines at a time: starting another stops the one before.
//
//     ExCoroutine _fade{this};
//     _fade.Start(FadeOut());
//     _fade.SetOnStop([this] { Hide(); });
//
// The run belongs to the owner, and copies of the slot share it. When the owner abandons it, by being deactivated, the
// slot counts as running until the next Start or Stop.
class ExCoroutine {
public:
    enum class ExecutionOrder { Sequential, Parallel };

    // Throws when the owner is missing.
    explicit ExCoroutine(Ref<Owner> owner);

    void Start(Routine routine);
    // Does nothing at all while the owner is missing or inactive.
    void Start(std::vector<Routine> routines, ExecutionOrder executionOrder);
    template <std::same_as<Routine>... Routines>
    void Start(ExecutionOrder executionOrder, Routines... routines) {
        std::vector<Routine> list;
        (list.push_back(std::move(routines)), ...);
        Start(std::move(list), executionOrder);
    }

    // Call it right after Start. The action runs once, when that run completes, is stopped or is replaced: at once if
    // it has already ended inside Start.
    void SetOnStop(std::function<void()> action);
    void Stop();

    bool IsRunning() const;
    // True from the end of the first run on, also during later ones.
    bool HasFinished() const;

private:
    struct Run;
    struct Slot;

    std::shared_ptr<Slot> _slot;
};

class WaitForExCoroutine final : public Wait {
public:
    explicit WaitForExCoroutine(ExCoroutine exCoroutine) : _exCoroutine(std::move(exCoroutine)) {}

    bool await_ready() const { return _exCoroutine.HasFinished(); }
    bool IsOver() override { return _exCoroutine.HasFinished(); }

private:
    ExCoroutine _exCoroutine;
};

inline namespace ExCoroutineExtensions {

// Until HasFinished, so it does not wait for any run but the first.
inline WaitForExCoroutine WaitFor(const ExCoroutine& exCoroutine) {
    return WaitForExCoroutine(exCoroutine);
}

} // namespace ExCoroutineExtensions
} // namespace dravelund
