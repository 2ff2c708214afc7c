/*
 * Registers the component types of the HUD, its panels, the toasts and the settings with Types, in
 * one call that takes no input and returns nothing.
 */
#include "ui/run/hud/hud_types.h"

#include "engine/content/authored.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/hud/hud_view.h"
#include "ui/run/hud/inventory_panels.h"
#include "ui/run/hud/level_display.h"
#include "ui/run/hud/settings_panels.h"
#include "ui/run/notifications/main_menu_notifications_controller.h"
#include "ui/run/notifications/notification_controller.h"
#include "ui/run/notifications/toast_placement.h"

namespace dravelund {

void RegisterHudTypes() {
    // The types are template arguments, so each needs its header included above. A new component
    // of these panels is not registered here until it is added to a list. GuiCollectedAmountPanel
    // is left out: it is the shared base of the coins and keys panels, which are listed, and its
    // SetAmount is protected.
    Types::Add<HudView, GuiKillCountPanel, GuiCollectedCoinsPanel, GuiCollectedKeysPanel, GuiStageInformationPanel,
               GuiStatsPart, GuiStatsPanel, ToggleButton, GuiSettingsPanel, ColorFilterController, GameplayGuiManager,
               GuiBuildVersionLabel>();
    Types::Add<InventoryElement, InventoryAbilityElement, GuiInventoryPanel, GuiExperienceLevelText, GuiExperiencePanel,
               LevelDisplay, LevelCellDisplay>();
    Types::Add<GuiMainMenuSettingsScreen, JoystickSettingsScreen, AbilityPrefab, AudioOnButtonClick,
               MusicClipDescription>();
    Types::Add<NotificationController, MainMenuNotificationsController, TextFadeNotificationView, EventNotificationView,
               AbilityLevelAchievementNotificationView, CompleteStageAchievementNotificationView,
               HeroLevelAchievementNotificationView, KillAllEnemiesAchievementNotificationView,
               KillAnyEnemyAchievementNotificationView, KillBossAchievementNotificationView,
               KillEnemyAchievementNotificationView, MetaUpgradeAchievementNotificationView,
               UpgradeAllAbilitiesAchievementNotificationView, ToastPlacement>();
}

} // namespace dravelund
