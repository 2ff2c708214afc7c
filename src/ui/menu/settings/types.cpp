#include "ui/menu/settings/types.h"

#include "engine/content/authored.h"
#include "ui/menu/settings/settings_screen_view.h"

namespace dravelund {

void RegisterSettingsTypes() {
    Types::Add<LanguageButton, SettingsScreenMobileView>();
}

} // namespace dravelund
