/*
 * Puts a hero, joysticks and the run's camera in place for tests on the field. NewTestHero works
 * on the world that WorldProvider holds, so worlds must be registered before it is called.
 * FieldTest meets this because the EcsTest base is constructed before its Hero member.
 */
#include "support/field_test.h"

#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/camera/camera_controller.h"
#include "shell/widgets/orientation/ui_orientation_controller.h"

namespace dravelund {

Entity NewTestHero(Vec2 position) {
    const Entity hero = WorldProvider::GameWorld().NewEntity();
    hero.Set(PositionComponent(position));
    // Together with the friction of 0.9 below this makes the 3 units a second: 2.7 / 0.9 = 3.
    hero.Set(SpeedComponent(2.7f));
    hero.Set(HealthComponent{100});
    hero.Set(MaxHealthComponent(100));
    hero.Get<FrictionComponent>().SetValue(0.9f);
    // Get adds a component that the entity lacks, so these bare calls give the hero default values
    // and tags.
    hero.Get<VelocityComponent>();
    hero.Get<AppliedForceComponent>();
    hero.Get<FacingDirectionComponent>();
    hero.Get<InputMovementDirectionComponent>();
    hero.Get<PlayerTag>();
    hero.Get<InputEnabledTag>();
    WorldProvider::GetInstance().Worlds().SetHero(hero);
    return hero;
}

GameObject& ShowJoysticks() {
    GameObject::Create("Events").AddComponent<EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas", nullptr, FactoryOf<RectTransform>());
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<UIOrientationController>();
    return *Instantiate(LoadTemplate("ui/run/joysticks"), canvas);
}

FieldTest::FieldTest() : Hero(NewTestHero()) {
    // The window gets its size before the rig is made, so the camera is initialised for the
    // portrait screen.
    Screen::SetWindowSize({1080, 1920});
    View = Instantiate(LoadTemplate<CameraController>("presentation/camera/rig"));
    View->Initialize();
}

void FieldTest::PutHeroAt(Vec2 position) const {
    Hero.Get<PositionComponent>().SetPosition(position);
}

Vec2 FieldTest::PositionOf(Entity entity) {
    return entity.Get<PositionComponent>().Position();
}

} // namespace dravelund
