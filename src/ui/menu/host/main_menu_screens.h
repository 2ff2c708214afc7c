#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace dravelund {

namespace engine {
class ContainerBuilder;
}
class MainMenuGui;
class MainMenuStateMachine;

// A screen's own button on the hub: a sprite's address and a text key.
struct HubButton {
    std::string Icon, Text;
};

// One screen of the menu: its template, what adds its authored types, if it has types of its own to add; what
// registers its view model (with a factory of it) and its view factory in the menu's scope; what makes its view and
// state as the menu starts; and what enters that state.
struct MainMenuScreen {
    std::string Template;
    // The view model that the screen's view shows.
    const std::type_info* ViewModel = nullptr;
    void (*AddTypes)() = nullptr;
    void (*RegisterModel)(engine::ContainerBuilder& builder) = nullptr;
    void (*RegisterView)(engine::ContainerBuilder& builder, const std::string& templateAddress) = nullptr;
    void (*Create)(MainMenuGui& gui) = nullptr;
    void (*Enter)(MainMenuStateMachine& states) = nullptr;
    // Set for a screen that the hub leads to by a button of its own, in the hub's row of further screens.
    std::optional<HubButton> Hub;

    MainMenuScreen OnHub(std::string icon, std::string text) && {
        Hub = HubButton{std::move(icon), std::move(text)};
        return std::move(*this);
    }
};

// Every screen of the menu, in the order in which they are made: a later one lies over those before it. A new screen
// is one line here; the menu's host, its scope and the hub take it from this list.
const std::vector<MainMenuScreen>& MainMenuScreens();

} // namespace dravelund
