/*
 * Registers the component types of the run's interface with Types, in groups that roughly follow
 * its screens. Nearly all come from the headers under ui/run; the swipe reader comes from the
 * gameplay code and the currency views from the menu's widgets. The HUD keeps its own list behind
 * RegisterHudTypes, which is called from here, so one call to RegisterRunUiTypes covers both.
 */
#include "ui/run/run_ui_types.h"

#include "gameplay/combat/input/swipe_input_reader.h"
#include "ui/menu/widgets/currency_views.h"
#include "ui/run/cards/card.h"
#include "ui/run/cards/card_panel_view.h"
#include "ui/run/chest/drop_chest_reward_view.h"
#include "ui/run/effects/arena_spawner_view.h"
#include "ui/run/effects/flash_image_transition.h"
#include "ui/run/game_end/death_shutter_effect.h"
#include "ui/run/game_end/game_end_view_handler.h"
#include "ui/run/game_end/revive_panel.h"
#include "ui/run/game_end/ui_chest_mode_ending.h"
#include "ui/run/game_end/ui_particle_with_target.h"
#include "ui/run/game_prefab_registry.h"
#include "ui/run/hero_narrative_thought_label.h"
#include "ui/run/hud/hud_types.h"
#include "ui/run/joystick/infinity_animation_controller.h"
#include "ui/run/joystick/joystick_button.h"
#include "ui/run/joystick/tutorial_joystick_controller.h"
#include "ui/run/levelup/level_up_screen.h"
#include "ui/run/pause/pause_view.h"
#include "ui/run/popups/heart_view.h"
#include "ui/run/popups/pick_up_range_upgrade.h"
#include "ui/run/popups/stage_completion_map.h"
#include "ui/run/results/game_result_abilities.h"
#include "ui/run/results/game_result_screen.h"
#include "ui/run/results/gui_game_progress_screen.h"
#include "ui/run/results/mind_game_result_screen.h"
#include "ui/run/results/result_detail_screens.h"

namespace dravelund {

// The classes of the result detail screens do not register themselves, so a new component there
// needs a place in these lists as well as its definition.
void RegisterRunUiTypes() {
    Types::Add<InfinityAnimationController, JoystickButton, SwipeInputReader, TutorialJoystickController>();
    Types::Add<ArenaSpawnerView, FlashImageTransition>();
    Types::Add<GameMobilePrefabRegistry, GameStandalonePrefabRegistry, HeroNarrativeThoughtLabel>();
    RegisterHudTypes();
    Types::Add<GameEndViewHandler, RevivePanel, DeathShutterEffect, UiChestModeEnding, UiCreditsController,
               UiParticleWithTarget, HeartView, StageCompletionMapView, StageCompletionMapElement>();
    Types::Add<ResultAmbitionExperienceBar, MindExperienceParticleEffect>();
    Types::Add<GuiGameResultsScreen, MindGameResultScreen, GuiGameProgressScreen, HandOfMidasButtonView,
               GameResultStatsPanel, GameResultRunInfoPanel, GameResultArtefactsPanel, GameResultAbilitiesPanel,
               GameResultAbilitiesScreen, GameResultAbilityItem>();
    // EmptyListState is absent because it is no Component: it is a plain member, and the screens
    // that hold it bind its field in their own Describe.
    Types::Add<GuiGameResultsScreenButtons, GuiScreensController, GuiAbilitiesScreen, GuiArtefactsScreen,
               GuiAchievementsScreen, GuiStageProgress, GuiStageProgressPart>();
    // The base view is listed beside the views derived from it. Seven of those add nothing to the
    // base, yet each is a type of its own and is therefore named separately.
    Types::Add<BaseGameResultAchievementNotificationView, GameResultKillEnemyAchievementNotificationView,
               GameResultAbilityLevelAchievementNotificationView, GameResultCompleteStageAchievementNotificationView,
               GameResultHeroLevelAchievementNotificationView, GameResultKillAllEnemiesAchievementNotificationView,
               GameResultKillAnyEnemyAchievementNotificationView, GameResultKillBossAchievementNotificationView,
               GameResultUpgradeAllAbilitiesAchievementNotificationView>();
    Types::Add<CoinsView, KeysView, TimeSpanView>();
    Types::Add<GuiBaseItemUpgradeButton, GuiAbilityUpgradeButton, RerollPanel, LevelUpScreen>();
    Types::Add<Card, CardAudio, UpgradeCardButton, SelectedCardPanel, CardPanelView>();
    Types::Add<AbilityInfoView, AbilitiesView, ShowArtefactView, ArtefactsView, PauseWorldInfoView, PauseView>();
    Types::Add<GameItemCardView, DropChestRewardView, PickUpRangeUpgradeScreen, PickUpRangeUpgradeButton>();
}

} // namespace dravelund
