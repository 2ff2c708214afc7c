/*
 * Lists the systems of the run's interface and the events that go with them. A system gets what it
 * needs through Add: the shared HUD model, another screen's model held by the module, or something
 * resolved from the container on the spot. The event types are declared apart from the systems, in
 * InjectEvents, so a new system with a new event means a change in two places.
 */
#include "ui/run/game_ui_module.h"

#include "core/events/gui_events.h"
#include "core/utils/factory.h"
#include "meta/startup/game_startup_service.h"
#include "ui/run/cards/handle_show_card_panel_event_system.h"
#include "ui/run/chest/handle_start_give_drop_chest_event_system.h"
#include "ui/run/game_end/game_end_view_model.h"
#include "ui/run/game_view_service.h"
#include "ui/run/hud/hud_view_model.h"
#include "ui/run/levelup/handle_show_level_up_panel_event_system.h"
#include "ui/run/popups/heart_view.h"
#include "ui/run/popups/stage_completion_map.h"
#include "ui/run/world/gui_systems.h"

namespace dravelund {

void GameUiModuleInjector::InjectSystems(SystemList& systems) const {
    // A const method can still give out a mutable model, because the member is a reference and
    // const does not reach through it.
    HudViewModel& hud = _hudViewModel;
    // The systems run in this order; each is written with its screen.
    systems.Add<HandleStartGuiSystem>(_gameStartupService, hud);
    // Gets nothing from this module, like the other systems added without arguments.
    systems.Add<HandleUpdateTimerEventSystem>();
    systems.Add<HandleUpdateExperienceGuiPanelEventSystem>(hud);
    systems.Add<HandleUpdateHeroInventoryGuiEventSystem>(hud);
    systems.Add<HandleUpdateCollectedItemsGuiEventSystem>(hud);
    systems.Add<HandleUpdateKillCountGuiPanelEventSystem>(hud);
    systems.Add<HandleDisplayStageInformationEventSystem>(hud);
    systems.Add<HandleSetColorFilterEventSystem>();
    // GameEndViewModel is not among the constructor's arguments, so it is resolved here and has to
    // be registered before the systems are added.
    systems.Add<HandleShowLevelUpPanelEventSystem>(_levelUpScreenViewModel, _resolver.Resolve<GameEndViewModel>());
    systems.Add<HandleShowCardPanelEventSystem>(_cardPanelViewModel);
    systems.Add<HandleShowNotificationEventSystem>(hud);
    systems.Add<HandleForceHidePauseButtonEventSystem>(hud);
    systems.Add<HandleShowPauseButtonEventSystem>(hud);
    systems.Add<ControlInventoryAbilityElementCooldownBarSystem>();
    systems.Add<TrackScreenOrientationUsageSystem>();
    // Gets factories for both the model and the view in place of a finished model, so that they
    // can be made when a map is asked for. The view factory is the one that
    // RegisterGameViewFactories registers.
    systems.Add<HandleShowStageCompletionMapEventSystem>(
        _resolver.Resolve<IFactory<StageCompletionMapViewModel>>(),
        _resolver.Resolve<IViewFactory<StageCompletionMapViewModel>>());
    systems.Add<HandleShowDashTutorialAnimationEventSystem>(hud);
    systems.Add<HandleHideDashTutorialAnimationEventSystem>(hud);
    systems.Add<HandleJoystickShowTutorAnimationEventSystem>(hud);
    systems.Add<HandleJoystickHideTutorAnimationEventSystem>(hud);
    systems.Add<HandleInstantiateTimerEventSystem>(hud);
    systems.Add<HandleStartGiveDropChestEventSystem>(_dropChestRewardViewModel);
    systems.Add<HandleSetMovementJoystickThumbEventSystem>(hud);
    // Here the view model is resolved at once, and only the view is left to a factory.
    systems.Add<HandleShowHeartEventSystem>(_resolver.Resolve<GameViewService>(), _resolver.Resolve<HeartViewModel>(),
                                            _resolver.Resolve<IViewFactory<HeartViewModel>>());
}

void GameUiModuleInjector::InjectEvents(SystemList& systems) const {
    // Each event type needs its own entry: adding the system that handles it does not bring it
    // along.
    systems.OneFrame<StartGuiEvent>()
        .OneFrame<DisplayScenarioInformationEvent>()
        .OneFrame<SetColorFilterEvent>()
        .OneFrame<UpdateTimerEvent>()
        .OneFrame<UpdateExperienceGuiPanelEvent>()
        .OneFrame<UpdateHeroStatsGuiEvent>()
        .OneFrame<UpdateHeroInventoryGuiEvent>()
        .OneFrame<UpdateCollectedItemsGuiEvent>()
        .OneFrame<UpdateKillCountGuiPanelEvent>()
        .OneFrame<StartNormalUpgradesProcessEvent>()
        .OneFrame<ShowCardPanelEvent>()
        .OneFrame<ShowNotificationEvent>()
        .OneFrame<ForceHidePauseButtonEvent>()
        .OneFrame<ShowPauseButtonEvent>()
        .OneFrame<ShowDashTutorialAnimationEvent>()
        .OneFrame<HideDashTutorialAnimationEvent>()
        .OneFrame<JoystickShowTutorAnimationEvent>()
        .OneFrame<JoystickHideTutorAnimationEvent>()
        .OneFrame<InstantiateTimerEvent>()
        .OneFrame<StartGiveDropChestEvent>()
        .OneFrame<SetMovementJoystickThumbEvent>()
        .OneFrame<ShowStageCompletionMapEvent>()
        .OneFrame<ShowHeartEvent>();
}

} // namespace dravelund
