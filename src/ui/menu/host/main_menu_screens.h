#pragma once

#include <vector>

namespace dravelund {

namespace engine {
class ContainerBuilder;
}
class MainMenuGui;

// One screen of the menu: what adds its authored types, if it has types of its own to add; what registers its view
// model and factory in the menu's scope; and what makes its view and state as the menu starts.
struct MainMenuScreen {
    void (*AddTypes)() = nullptr;
    void (*Register)(engine::ContainerBuilder& builder) = nullptr;
    void (*Create)(MainMenuGui& gui) = nullptr;
};

// Every screen of the menu, in the order in which they are made: a later one lies over those before it. A new screen
// is one line here; the menu's host and scope take it from this list.
const std::vector<MainMenuScreen>& MainMenuScreens();

} // namespace dravelund
