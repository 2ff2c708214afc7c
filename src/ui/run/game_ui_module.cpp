#include "ui/run/game_ui_module.h"

#include "ui/run/gui_events.h"

namespace dravelund {

void GameUiModuleInjector::InjectSystems(SystemList&) const {
    (void)_resolver; // TODO: the screens' systems take their view models from here.
    // The systems run in this order; each is written with its screen.
    // TODO: 1 HandleStartGuiSystem
    // TODO: 2 HandleUpdateTimerEventSystem
    // TODO: 3 HandleUpdateExperienceGuiPanelEventSystem
    // TODO: 4 HandleUpdateHeroInventoryGuiEventSystem
    // TODO: 5 HandleUpdateCollectedItemsGuiEventSystem
    // TODO: 6 HandleUpdateKillCountGuiPanelEventSystem
    // TODO: 7 HandleDisplayStageInformationEventSystem
    // TODO: 8 HandleSetColorFilterEventSystem
    // TODO: 9 HandleShowLevelUpPanelEventSystem
    // TODO: 10 HandleShowCardPanelEventSystem
    // TODO: 11 HandleShowNotificationEventSystem
    // TODO: 12 HandleForceHidePauseButtonEventSystem
    // TODO: 13 HandleShowPauseButtonEventSystem
    // TODO: 14 ControlInventoryAbilityElementCooldownBarSystem
    // TODO: 15 TrackScreenOrientationUsageSystem
    // TODO: 16 HandleShowStageCompletionMapEventSystem
    // TODO: 17 HandleShowDashTutorialAnimationEventSystem
    // TODO: 18 HandleHideDashTutorialAnimationEventSystem
    // TODO: 19 HandleJoystickShowTutorAnimationEventSystem
    // TODO: 20 HandleJoystickHideTutorAnimationEventSystem
    // TODO: 21 HandleInstantiateTimerEventSystem
    // TODO: 22 HandleStartGiveDropChestEventSystem
    // TODO: 23 HandleSetMovementJoystickThumbEventSystem
    // TODO: 24 HandleShowHeartEventSystem
}

void GameUiModuleInjector::InjectEvents(SystemList& systems) const {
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
