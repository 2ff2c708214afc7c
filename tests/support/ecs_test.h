#pragma once

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/module_injector.h"
#include "engine/base/math.h"
#include "engine/ecs/system_list.h"
#include "engine/ecs/world.h"
#include "support/app_test.h"

namespace dravelund {

// A test with the worlds of a run and its clock. Once started, the game world runs in every unpaused frame, with the
// core modules around the systems that the test adds.
class EcsTest : public AppTest {
protected:
    using AddSystems = std::function<void(SystemList&)>;

    EcsTest();
    ~EcsTest() override;

    // `addEvents` registers one-frame components, and `addFirst` adds systems that run before the core modules. The
    // first update comes with the next frame.
    void StartGameWorld(const AddSystems& addSystems = {}, const AddSystems& addEvents = {},
                        const AddSystems& addFirst = {});
    // The same with these modules' systems and events, in this order.
    template <class... Modules>
    void StartModules(const Modules&... modules) {
        StartGameWorld([&](SystemList& systems) { (AddModule(systems, modules), ...); },
                       [&](SystemList& systems) { (AddModuleEvents(systems, modules), ...); });
    }
    // Ends the run, and makes and registers new worlds and a new clock in the active scene.
    void RenewWorlds();

    Entity NewEntityAt(Vec2 position);
    // Offers a list what a run offers every world's systems: its worlds, its clock, the field's cover and, when there
    // is one, the camera.
    void InjectRun(SystemList& systems);

    std::optional<EcsWorld> Game, Scenario, Gui;
    std::optional<TimeTracker> Clock;

private:
    Routine UpdateEveryFrame();

    std::optional<SystemList> _systems;
    Owner _loop;
};

// Within a thousandth on both axes.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

} // namespace dravelund
