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

struct ExCoroutine::Run {
    // A routine can stop its run in its first step, before there is a handle to stop it by.
    RoutineHandle Launch(Owner& owner, Routine routine) {
        const RoutineHandle handle = owner.StartRoutine(std::move(routine));
        if (Ended)
            handle.Stop();
        else
            Handles.push_back(handle);
        return handle;
    }

    void End() {
        Ended = true;
        for (const RoutineHandle& handle : std::exchange(Handles, {}))
            handle.Stop();
    }

    std::vector<RoutineHandle> Handles;
    bool Ended = false;
};

// Routines and stop actions may start, stop or destroy the slot that is running them, so whatever calls one holds on
// to the slot, and afterwards touches only the run that it began with.
struct ExCoroutine::Slot : std::enable_shared_from_this<Slot> {
    void Start(std::vector<Routine> routines, ExecutionOrder order) {
        const auto self = shared_from_this();
        Stop();
        if (Current) Finish(Current); // The stop action began a run, which this one replaces too.
        if (!Host) return Log::Warning("[ExCoroutine:Warning] Cannot start ExCoroutine because owner is missing.");

        const auto run = std::make_shared<Run>();
        run->Launch(*Host, Drive(self, run, std::move(routines), order));
        if (run->Ended && !Current) FrameOfInstantRun = Time::FrameCount();
    }

    void Stop() {
        const auto self = shared_from_this();
        const std::shared_ptr<Run> run = Current;
        FrameOfInstantRun.reset();
        if (!run) return;
        try {
            if (const auto action = std::exchange(OnStop, nullptr)) action();
        } catch (...) {
            Finish(run);
            throw;
        }
        Finish(run);
    }

    void Finish(std::shared_ptr<Run> run) {
        if (Current != run) return;
        Current = nullptr;
        OnStop = nullptr;
        HasFinished = true;
        run->End();
    }

    static Routine Drive(std::shared_ptr<Slot> slot, std::shared_ptr<Run> run, std::vector<Routine> routines,
                         ExecutionOrder order) {
        slot->Current = run;
        std::vector<RoutineHandle> sideBySide;
        for (Routine& routine : routines) {
            if (order == ExecutionOrder::Sequential)
                co_await routine;
            else
                sideBySide.push_back(run->Launch(*slot->Host, std::move(routine)));
            if (run->Ended) co_return;
        }
        for (const RoutineHandle& routine : sideBySide)
            co_await routine;
        slot->Stop();
    }

    Ref<Owner> Host;
    std::shared_ptr<Run> Current;
    std::function<void()> OnStop;
    std::optional<int> FrameOfInstantRun; // When the last run ended inside Start.
    bool HasFinished = false;
};

ExCoroutine::ExCoroutine(Ref<Owner> owner) : _slot(std::make_shared<Slot>()) {
    if (!owner) throw Error("An ExCoroutine needs an owner");
    _slot->Host = std::move(owner);
}

void ExCoroutine::Start(Routine routine) {
    std::vector<Routine> routines;
    routines.push_back(std::move(routine));
    _slot->Start(std::move(routines), ExecutionOrder::Sequential);
}

void ExCoroutine::Start(std::vector<Routine> routines, ExecutionOrder executionOrder) {
    if (IsActive(_slot->Host.Get())) _slot->Start(std::move(routines), executionOrder);
}

void ExCoroutine::SetOnStop(std::function<void()> action) {
    if (!action) throw Error("The stop action is empty");
    if (std::exchange(_slot->FrameOfInstantRun, std::nullopt) == Time::FrameCount())
        action();
    else
        _slot->OnStop = std::move(action);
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
