/*
 * Holds the table of menu screens and the helper that builds its rows. ScreenOf turns a view model
 * type, a state type and a template address into plain data and function pointers, so code that
 * walks the list can register, create or enter a screen without naming its types.
 */
#include "ui/menu/host/main_menu_screens.h"

#include "core/utils/factory.h"
#include "core/utils/instantiator.h"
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
#include "ui/menu/main_menu_context.h"
#include "ui/menu/settings/settings_view_models.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {
namespace {

// The screen of view model T, made from the template at templateAddress and entered as State.
template <class T, class State = ScreenState<T>>
MainMenuScreen ScreenOf(std::string templateAddress, void (*addTypes)() = nullptr) {
    // The fields must follow their order in MainMenuScreen. The function-pointer fields take
    // lambdas without captures, so T and State are fixed by the template arguments and the address
    // arrives as a parameter. Hub stays empty unless OnHub is chained to the result.
    return {.Template = std::move(templateAddress),
            .ViewModel = &typeid(T),
            .AddTypes = addTypes,
            .RegisterModel = [](ContainerBuilder& builder) { RegisterFactory<T>(builder, ServiceLifetime::Singleton); },
            .RegisterView =
                [](ContainerBuilder& builder, const std::string& address) {
                    // Captures the address by value, because the factory is made when the
                    // container calls this, and the reference parameter may be gone by then.
                    builder.RegisterMadeBy<IViewFactory<T>>([address](Container& services) {
                        return std::make_shared<MainMenuListedScreenFactory<T>>(
                            services.Resolve<IInstantiator>(), services.Resolve<MainMenuContext>(), address);
                    });
                },
            .Create = [](MainMenuGui& gui) { gui.CreateScreen<T, State>(); },
            .Enter = [](MainMenuStateMachine& states) { states.Enter<State>(); }};
}

} // namespace

const std::vector<MainMenuScreen>& MainMenuScreens() {
    // Built once, on the first call, and kept until the program ends, so references into it stay
    // valid. The shop's row, for example, gives "ui/menu/shop/shop", creates with
    // CreateScreen<ShopViewModel, ShopState> and enters ShopState. AddTypes is null in the rows
    // that pass no second argument, so test it before a call.
    static const std::vector<MainMenuScreen> screens{
        ScreenOf<SettingsScreenViewModel>("ui/menu/settings/settings"),
        ScreenOf<JoystickSettingsViewModel>("ui/menu/settings/joystick"),
        ScreenOf<CloudStorageScreenViewModel>("ui/menu/settings/cloud"),
        ScreenOf<SelectLanguagePopupViewModel>("ui/menu/settings/language/popup"),
        ScreenOf<UpgradeScreenViewModel>("ui/menu/upgrade"),
        ScreenOf<ShopViewModel, ShopState>("ui/menu/shop/shop"),
        ScreenOf<GameEventsViewModel>("ui/menu/events", AddGameEventsTypes),
        ScreenOf<AchievementsViewModel>("ui/menu/achievements/achievements"),
        ScreenOf<LegendScreenViewModel>("ui/menu/legend/legend"),
        ScreenOf<DescentScreenViewModel>("ui/menu/descent/descent"),
        ScreenOf<DailyScreenViewModel>("ui/menu/daily"),
        ScreenOf<HeatScreenViewModel>("ui/menu/descent/heat"),
    };
    return screens;
}

} // namespace dravelund
