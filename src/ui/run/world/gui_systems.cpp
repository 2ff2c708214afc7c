/*
 * Carries events and state of the game world into the HUD. Most systems here wait for an event: an
 * empty filter ends the run at once, and where one value is enough only the first event is read.
 * The cooldown bars and the orientation times are polled instead. Timers pass between two systems
 * through DepletingTimerComponent, made by one and advanced by the other.
 */
#include "ui/run/world/gui_systems.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/notification.h"
#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/statistics_components.h"
#include "ledger/statistics/game_stats_collector.h"
#include "meta/startup/game_startup_service.h"
#include "shell/widgets/gui_timer.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/hud/hud_view_model.h"

#include <cmath>

namespace dravelund {
namespace {

constexpr int LastSeconds = 30;

} // namespace

void HandleStartGuiSystem::Run() {
    if (_filter.IsEmpty()) return;
    const AssetRef<HeroData> hero = _startup.Hero();
    // With no hero the value is set to false, so the aiming joystick is not left in an earlier
    // state.
    Hud().AimingJoystickIsActive.SetValue(hero && hero->AddAimingComponent());
}

void HandleUpdateTimerEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    const int secondsPassed = _filter.First().get<1>().TotalSecondsPassed;
    for (auto [entity, timer] : _timers) {
        // A record can exist without a widget, because it is stored even when the HUD returned no
        // timer.
        if (!timer.Timer) continue;
        timer.Timer->SetTime(timer.TotalTime, secondsPassed);
        // The comparison is strict: of 300 seconds, 270 passed leave 30 and do not tick, while 271
        // leave 29 and do.
        if (timer.TotalTime - secondsPassed < LastSeconds) timer.Timer->TickEffect();
    }
}

void HandleUpdateExperienceGuiPanelEventSystem::Run() {
    const Entity hero = WorldProvider::Hero();
    // The hero is tested before its components are read; a dead one leaves the HUD at its last
    // values.
    if (_filter.IsEmpty() || hero.IsDead()) return;
    const ExperienceComponent& experience = hero.Get<ExperienceComponent>();
    // The cast makes this a fraction and not a whole-number division: 30 of 120 gives 0.25.
    Hud().UpgradeLevelProgress.SetValue(experience.CurrentExperience /
                                        static_cast<float>(ExperienceForNextLevel(experience.CurrentLevel)));
    Hud().Level.SetValue(experience.CurrentLevel);
}

void HandleUpdateHeroInventoryGuiEventSystem::Run() {
    const Entity hero = WorldProvider::Hero();
    if (_filter.IsEmpty() || hero.IsDead()) return;
    Hud().SetInventoryComponent(hero.Get<InventoryComponent>());
}

void HandleUpdateCollectedItemsGuiEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    Hud().UpdateCoinsAmount();
    Hud().UpdateKeysAmount();
}

void HandleUpdateKillCountGuiPanelEventSystem::Run() {
    const Entity hero = WorldProvider::Hero();
    if (_filter.IsEmpty() || hero.IsDead()) return;
    Hud().KillAmount.SetValue(hero.Get<KillCountComponent>().KillCount);
}

void HandleDisplayStageInformationEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    const DisplayScenarioInformationEvent& information = _filter.First().get<1>();
    if (information.IsTutorial) {
        Hud().DisplayTutorialInfo();
    } else {
        Hud().DisplayLocationName(information.MapName);
        Hud().DisplayStageName(information.StageNumber, information.TotalStages);
        if (information.DisplayHeatLevel) Hud().DisplayHeatInformation(information.HeatLevel);
    }
    // Comes last, once the branch above has handed over what is to be displayed.
    Hud().DisplayStageInformation();
}

void HandleSetColorFilterEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    const SetColorFilterEvent& request = _filter.First().get<1>();
    Injected<GameplayGuiManager>().ColorFilterController().SetColor(request.TargetColor, request.Duration);
}

void HandleForceHidePauseButtonEventSystem::Run() {
    if (!_filter.IsEmpty()) Hud().ForceHidePauseButton();
}

void HandleShowPauseButtonEventSystem::Run() {
    if (!_filter.IsEmpty()) Hud().ShowPauseButton();
}

void ControlInventoryAbilityElementCooldownBarSystem::Run() {
    // Bars are refreshed only on frames divisible by the interval, which spares the work on the
    // others.
    if (Time::FrameCount() % UPDATE_FRAME_INTERVAL != 0) return;
    const float now = TimeTracker::Instance()->TotalTime();
    for (auto [entity, cell] : _cells) {
        if (cell.AbilityEntity.IsDead() || !cell.CooldownBar) continue;
        const RateComponent* rate = cell.AbilityEntity.TryGet<RateComponent>();
        if (!rate) continue;
        // The share of the cooldown already over: with a rate of 4, the next use at 10 and the
        // clock at 7, it is 1 - 3 / 4 = 0.25.
        float fill = 1 - (rate->NextInvokeTime - now) / rate->Rate;
        // A rate of zero with nothing left to wait divides 0 by 0; the bar is then shown full.
        // Other values outside 0 to 1 are left to the clamp.
        if (std::isnan(fill)) fill = 1;
        cell.CooldownBar->SetLocalScale({Clamp01(fill), 1, 1});
    }
}

void TrackScreenOrientationUsageSystem::Init() {
    _tracker = OrientationTracker::GetInstance();
}

void TrackScreenOrientationUsageSystem::Run() {
    // The tracker is fetched once in Init; without one, no time is counted.
    if (!_tracker) return;
    GameStats& stats = GameStatsCollector::GameStats();
    const ScreenOrientation orientation = _tracker->ScreenOrientation();
    // Every orientation other than the two portrait ones counts as horizontal.
    const bool upright =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    (upright ? stats.VerticalOrientationDuration : stats.HorizontalOrientationDuration) += Time::Delta();
}

void HandleShowDashTutorialAnimationEventSystem::Run() {
    if (!_filter.IsEmpty()) Hud().ShowDashTutorialAnimation();
}

void HandleHideDashTutorialAnimationEventSystem::Run() {
    if (!_filter.IsEmpty()) Hud().HideDashTutorialAnimation();
}

void HandleJoystickShowTutorAnimationEventSystem::Run() {
    if (!_filter.IsEmpty()) Hud().JoystickShowTutorAnimation();
}

void HandleJoystickHideTutorAnimationEventSystem::Run() {
    if (!_filter.IsEmpty()) Hud().JoystickHideTutorAnimation();
}

void HandleInstantiateTimerEventSystem::Run() {
    if (_filter.IsEmpty()) return;
    const InstantiateTimerEvent& request = _filter.First().get<1>();
    // The tutorial and its stage's portal rule both count down to the portal: one countdown says it.
    for (auto [entity, shown] : Filter<DepletingTimerComponent>(World()))
        if (shown.TotalTime == request.SpawnTime) return;
    const Ref<GuiTimer> timer = Hud().InstantiateTimer(request.TimerPrefab);
    // Stored even if no widget was made, so a later request for the same time is still recognised
    // as a repeat.
    World().NewEntity().Set(DepletingTimerComponent{timer, request.SpawnTime});
    // Shows the full time at once and does not wait for the next timer event.
    if (timer) timer->SetTime(request.SpawnTime, 0);
}

void HandleSetMovementJoystickThumbEventSystem::Run() {
    for (auto [entity, request] : _filter)
        Hud().SetMovementJoystickThumb(request.ThumbSprite);
}

void HandleShowNotificationEventSystem::Run() {
    for (auto [entity, event] : _filter) {
        // Thrown before the push, so the queue never holds a null.
        if (!event.Notification) throw Error("Notification is null");
        _notificationsQueue.push_back(event.Notification);
    }
    // A running routine picks up new entries by itself; starting a second one would show two
    // notifications at the same time.
    if (!_processingTaskInProgress && !_notificationsQueue.empty()) StartRoutine(ShowNotificationsAsync());
}

Routine HandleShowNotificationEventSystem::ShowNotificationsAsync() {
    _processingTaskInProgress = true;
    while (!_notificationsQueue.empty()) {
        // The entry leaves the queue before the wait, so others can be appended meanwhile. The
        // loop tests the queue again after each one, and the flag is lowered only when it is
        // empty.
        std::shared_ptr<INotification> head = std::move(_notificationsQueue.front());
        _notificationsQueue.pop_front();
        co_await Hud().ShowNotificationAsync(std::move(head));
    }
    _processingTaskInProgress = false;
}

} // namespace dravelund
