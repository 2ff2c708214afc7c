#include "ui/menu/host/main_menu_screens.h"

#include "engine/container/container.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/descent/heat_screen_view_model.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/events/types.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_templates_registry.h"
#include "ui/menu/legend/legend_screen_view_model.h"
#include "ui/menu/settings/settings_view_models.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {
namespace {

// The screen of view model T, entered as State. Its template is the registry's screen whose view shows T.
template <class T, class State = ScreenState<T>>
MainMenuScreen ScreenOf(void (*addTypes)() = nullptr) {
    return {.AddTypes = addTypes,
            .Register =
                [](ContainerBuilder& builder) {
                    builder.Register<T>();
                    builder.Register<IViewFactory<T>, MainMenuScreenFactory<T>>();
                },
            .Create = [](MainMenuGui& gui) { gui.CreateScreen<T, State>(); }};
}

} // namespace

const std::vector<MainMenuScreen>& MainMenuScreens() {
    static const std::vector<MainMenuScreen> screens{
        ScreenOf<SettingsScreenViewModel>(),
        ScreenOf<JoystickSettingsViewModel>(),
        ScreenOf<CloudStorageScreenViewModel>(),
        ScreenOf<SelectLanguagePopupViewModel>(),
        ScreenOf<UpgradeScreenViewModel>(),
        ScreenOf<ShopViewModel, ShopState>(),
        ScreenOf<GameEventsViewModel>(AddGameEventsTypes),
        ScreenOf<AchievementsViewModel>(),
        ScreenOf<LegendScreenViewModel>(),
        ScreenOf<DescentScreenViewModel>(),
        ScreenOf<DailyScreenViewModel>(),
        ScreenOf<HeatScreenViewModel>(),
    };
    return screens;
}

} // namespace dravelund
