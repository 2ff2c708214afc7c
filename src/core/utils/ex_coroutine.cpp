#include "core/utils/ex_coroutine.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"

namespace dravelund {
namespace {

bool IsActive(const Owner* owner) {
    if (const auto* component = dynamic_cast<const Component*>(owner)) owner = &component->GetObject();
    const auto* object = dynamic_cast<const GameObject*>(owner);
    return object ? object->ActiveInHierarchy() : owner != nullptr;
}

} // namespace

// One run: its routines, the main routine that drives them, and the children of a parallel run.
struct ExCoroutine::Run {
    // A routine can stop its run in its first step, before there is a handle to stop it by.
    void Launch(Owner& owner, Routine routine) {
        const RoutineHandle handle = owner.StartRoutine(std::move(routine));
        if (Ended)
            handle.Stop();
        else
            _mainCoroutine = handle;
    }

    void End() {
        Ended = true;
        std::exchange(_mainCoroutine, {}).Stop();
        for (ExCoroutine& child : std::exchange(_subExCoroutines, {}))
            child.Stop();
    }

    std::vector<Routine> _enumerators;
    RoutineHandle _mainCoroutine;
    std::vector<ExCoroutine> _subExCoroutines;
    bool Ended = false;
};

// Routines and stop actions may start, stop or destroy the slot that is running them, so whatever calls one holds on
// to the slot, and afterwards touches only the run that it began with.
struct ExCoroutine::Slot : std::enable_shared_from_this<Slot> {
    void Start(std::vector<Routine> routines, ExecutionOrder order) {
        const auto self = shared_from_this();
        Stop();
        if (Current) Finish(Current); // The stop action began a run, which this one replaces too.
        for (Routine& routine : routines)
            _enumerators.push_back(std::move(routine));
        StartExCoroutine(order);
    }

    void StartExCoroutine(ExecutionOrder order) {
        if (!_owner) {
            _enumerators.clear();
            return Log::Warning("[ExCoroutine:Warning] Cannot start ExCoroutine because owner is missing.");
        }
        const auto run = std::make_shared<Run>();
        run->_enumerators = std::exchange(_enumerators, {});
        const auto self = shared_from_this();
        run->Launch(*_owner,
                    order == ExecutionOrder::Sequential ? RunSequentially(self, run) : RunInParallel(self, run));
        if (run->Ended && !Current) FrameOfInstantRun = Time::FrameCount();
    }

    void Stop() {
        const auto self = shared_from_this();
        const std::shared_ptr<Run> run = Current;
        FrameOfInstantRun.reset();
        if (!run) return;
        try {
            if (const auto action = std::exchange(_onStopAction, nullptr)) action();
        } catch (...) {
            Finish(run);
            throw;
        }
        Finish(run);
    }

    void Finish(std::shared_ptr<Run> run) {
        if (Current != run) return;
        Current = nullptr;
        _onStopAction = nullptr;
        HasFinished = true;
        run->End();
    }

    static Routine RunSequentially(std::shared_ptr<Slot> slot, std::shared_ptr<Run> run) {
        slot->Current = run;
        for (std::size_t i = 0; i < run->_enumerators.size(); ++i) {
            co_await run->_enumerators[i];
            if (run->Ended) co_return;
        }
        slot->Stop();
    }

    // Every routine runs as a child on the same owner; the children are awaited in order, so the run ends only once
    // the last of them has finished.
    static Routine RunInParallel(std::shared_ptr<Slot> slot, std::shared_ptr<Run> run) {
        slot->Current = run;
        for (Routine& routine : run->_enumerators) {
            ExCoroutine child(slot->_owner);
            run->_subExCoroutines.push_back(child);
            child.Start(std::move(routine));
            if (run->Ended) co_return;
        }
        for (std::size_t i = 0; i < run->_subExCoroutines.size(); ++i) {
            co_await WaitFor(run->_subExCoroutines[i]);
            if (run->Ended) co_return;
        }
        slot->Stop();
    }

    Ref<Owner> _owner;
    std::vector<Routine> _enumerators; // Queued by Start until the main routine takes them over.
    std::shared_ptr<Run> Current;
    std::function<void()> _onStopAction;
    std::optional<int> FrameOfInstantRun; // When the last run ended inside Start.
    bool HasFinished = false;
};

ExCoroutine::ExCoroutine(Ref<Owner> owner) : _slot(std::make_shared<Slot>()) {
    if (!owner) throw Error("An ExCoroutine needs an owner");
    _slot->_owner = std::move(owner);
}

void ExCoroutine::Start(Routine routine) {
    std::vector<Routine> routines;
    routines.push_back(std::move(routine));
    _slot->Start(std::move(routines), ExecutionOrder::Sequential);
}

void ExCoroutine::Start(std::vector<Routine> routines, ExecutionOrder executionOrder) {
    if (IsActive(_slot->_owner.Get())) _slot->Start(std::move(routines), executionOrder);
}

void ExCoroutine::SetOnStop(std::function<void()> action) {
    if (!action) throw Error("The stop action is empty");
    if (std::exchange(_slot->FrameOfInstantRun, std::nullopt) == Time::FrameCount())
        action();
    else
        _slot->_onStopAction = std::move(action);
}

void ExCoroutine::Stop() {
    _slot->Stop();
}

bool ExCoroutine::IsRunning() const {
    return _slot->Current != nullptr;
}

bool ExCoroutine::HasFinished() const {
    return _slot->HasFinished;
}

} // namespace dravelund
