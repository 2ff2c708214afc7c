#pragma once

#include "core/events/gui_events.h"
#include "core/utils/singleton.h"
#include "engine/ecs/system.h"
#include "ui/run/world/gui_components.h"

#include <deque>
#include <memory>

// The gui world's systems that hand one kind of interface event to the HUD. Some act once on any number of events of
// an update, some on the first event's data alone, as their comments say.
namespace dravelund {

class HudViewModel;
class IGameStartupService;
class OrientationTracker;

// A system that reads one event type and calls the HUD.
template <class Event>
class HudEventSystem : public System {
public:
    explicit HudEventSystem(HudViewModel& hudViewModel) : _hudViewModel(hudViewModel) {}

protected:
    HudViewModel& Hud() const { return _hudViewModel; }
    Filter<Event> _filter{World()};

private:
    HudViewModel& _hudViewModel;
};

// Any: sets whether the hero aims, once the gui world has started.
class HandleStartGuiSystem : public HudEventSystem<StartGuiEvent> {
public:
    HandleStartGuiSystem(IGameStartupService& startup, HudViewModel& hud) : HudEventSystem(hud), _startup(startup) {}
    void Run() override;

private:
    IGameStartupService& _startup;
};

// First: every timer against the scenario clock's seconds, pulsing those with fewer than 30 left.
class HandleUpdateTimerEventSystem : public System {
public:
    void Run() override;

private:
    Filter<UpdateTimerEvent> _filter{World()};
    Filter<DepletingTimerComponent> _timers{World()};
};

// Any: the hero's level and the share of it reached.
class HandleUpdateExperienceGuiPanelEventSystem : public HudEventSystem<UpdateExperienceGuiPanelEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// Any.
class HandleUpdateHeroInventoryGuiEventSystem : public HudEventSystem<UpdateHeroInventoryGuiEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// Any.
class HandleUpdateCollectedItemsGuiEventSystem : public HudEventSystem<UpdateCollectedItemsGuiEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// Any.
class HandleUpdateKillCountGuiPanelEventSystem : public HudEventSystem<UpdateKillCountGuiPanelEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// First: the stage banner.
class HandleDisplayStageInformationEventSystem : public HudEventSystem<DisplayScenarioInformationEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// First: the tint of the whole run.
class HandleSetColorFilterEventSystem : public System {
public:
    void Run() override;

private:
    Filter<SetColorFilterEvent> _filter{World()};
};

// Any.
class HandleForceHidePauseButtonEventSystem : public HudEventSystem<ForceHidePauseButtonEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// Any.
class HandleShowPauseButtonEventSystem : public HudEventSystem<ShowPauseButtonEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// Every second frame: each ability cell's bar shows how far its cooldown has run.
class ControlInventoryAbilityElementCooldownBarSystem : public System {
public:
    static constexpr int UPDATE_FRAME_INTERVAL = 2;
    void Run() override;

private:
    Filter<InventoryAbilityElementComponent> _cells{World()};
};

// How long the run was played upright and wide, pauses included.
class TrackScreenOrientationUsageSystem : public System {
public:
    void Init() override;
    void Run() override;

private:
    Ref<OrientationTracker> _tracker;
};

// Any, each of the four.
class HandleShowDashTutorialAnimationEventSystem : public HudEventSystem<ShowDashTutorialAnimationEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

class HandleHideDashTutorialAnimationEventSystem : public HudEventSystem<HideDashTutorialAnimationEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

class HandleJoystickShowTutorAnimationEventSystem : public HudEventSystem<JoystickShowTutorAnimationEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

class HandleJoystickHideTutorAnimationEventSystem : public HudEventSystem<JoystickHideTutorAnimationEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// First: a timer in the HUD from the template asked for, driven by the scenario clock from then on.
class HandleInstantiateTimerEventSystem : public HudEventSystem<InstantiateTimerEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// Each: the last thumb of the update stays.
class HandleSetMovementJoystickThumbEventSystem : public HudEventSystem<SetMovementJoystickThumbEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Run() override;
};

// Queues the toasts and hands them to the HUD one at a time, each once the one before has been reported shown.
class HandleShowNotificationEventSystem : public HudEventSystem<ShowNotificationEvent> {
public:
    using HudEventSystem::HudEventSystem;
    void Init() override { _notificationsQueue.clear(); }
    // Throws "Notification is null" at an empty event, leaving the later ones of the update unread.
    void Run() override;

    bool IsDraining() const { return _processingTaskInProgress; }

private:
    Routine ShowNotificationsAsync();

    std::deque<std::shared_ptr<INotification>> _notificationsQueue;
    bool _processingTaskInProgress = false;
};

} // namespace dravelund
