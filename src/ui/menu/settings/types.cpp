/*
 * Adds the settings menu's button, panel, screen and popup views to the Types registry in one
 * call; a new view for this menu joins the same list.
 */
#include "ui/menu/settings/types.h"

#include "engine/content/authored.h"
#include "ui/menu/settings/cloud_storage_screen_view.h"
#include "ui/menu/settings/joystick_settings_view.h"
#include "ui/menu/settings/select_language_popup_view.h"
#include "ui/menu/settings/settings_screen_view.h"

namespace dravelund {

void RegisterSettingsTypes() {
    Types::Add<LanguageButton, SettingsScreenMobileView, CloudStorageControlsPanel, CloudStorageScreenMobileView,
               JoystickSettingsMobileView, SelectLanguageButton, SelectLanguagePopupMobileView>();
}

} // namespace dravelund
