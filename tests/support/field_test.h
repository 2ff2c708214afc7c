#pragma once

#include "engine/scene/game_object.h"
#include "support/ecs_test.h"

namespace dravelund {

class CameraController;

// A hero who obeys the joystick at 3 units a second, registered with the WorldProvider.
Entity NewTestHero(Vec2 position = {});
// The run's joysticks on a canvas of their own, with an event system. Returns the top of ui/run/joysticks.
GameObject& ShowJoysticks();

// An EcsTest with the run's camera, on a screen of 1080 x 1920, and a hero at the origin.
class FieldTest : public EcsTest {
protected:
    FieldTest();

    template <class Injector, class... Args>
    void StartModule(const Args&... args) {
        StartGameWorld([&](SystemList& systems) { Injector(args...).InjectSystems(systems); },
                       [&](SystemList& systems) { Injector(args...).InjectEvents(systems); });
    }

    void PutHeroAt(Vec2 position) const;
    static Vec2 PositionOf(Entity entity);

    Entity Hero;
    Ref<CameraController> View;
};

} // namespace dravelund
