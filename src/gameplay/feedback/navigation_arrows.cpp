#include "gameplay/feedback/navigation_arrows.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/world_space.h"
#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "gameplay/combat/world/quest_component.h"
#include "kit/camera/camera_controller.h"
#include "kit/vfx_data.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/screen_cover.h"

namespace dravelund {
namespace {

constexpr float ArrowSpeed = 10;
// The arrows are aimed from this far above the hero's feet.
constexpr float HeightOffset = 0.4f;
// An arrow that is this many frames of travel from its goal stays on it.
constexpr float SnapFrames = 3;
// How far the drawn arrow reaches from its place (half a unit), with a little to spare, and the step by which it comes
// back from under the interface.
constexpr float ArrowReach = 0.6f;
constexpr float CoverStep = 0.1f;

// What is kept free at the edges of the view, for the interface.
struct Margin {
    float Left, Top, Right, Bottom;
};
constexpr Margin VERTICAL_ORIENTATION_MARGIN{0.5f, 3.5f, 0.5f, 0.5f};
constexpr Margin HORIZONTAL_ORIENTATION_MARGIN{0.5f, 1.5f, 0.5f, 3};

Rect RoomForArrows(const CameraController& camera) {
    const Rect& world = WorldSpace::WorldRect();
    const Margin margin = world.Width > world.Height ? HORIZONTAL_ORIENTATION_MARGIN : VERTICAL_ORIENTATION_MARGIN;
    return Rect::Between(camera.LeftBottom() + Vec2(margin.Left, margin.Bottom),
                         camera.RightTop() - Vec2(margin.Right, margin.Top));
}

// One unit short of the quest, as far as the room allows.
Vec2 GoalOf(Vec2 quest, Vec2 anchor, const Rect& room) {
    Vec2 goal = quest - Normalized(quest - anchor);
    for (const int axis : {0, 1})
        goal[axis] = goal[axis] > anchor[axis] ? std::max(anchor[axis], std::min(room.Max()[axis], goal[axis]))
                                               : std::max(room.Min()[axis], goal[axis]);
    return goal;
}

// The arrow's drawn square on the screen, in pixels.
Rect ScreenSquare(const CameraController& camera, Vec2 place) {
    return Rect::Between(camera.WorldToScreen(place - Vec2(ArrowReach)),
                         camera.WorldToScreen(place + Vec2(ArrowReach)));
}

// The margins keep a band free for the interface, but its panels stand further in at some shapes: the goal comes back
// towards the hero, along its line, until the arrow is clear of them.
Vec2 ClearOfInterface(const CameraController& camera, Vec2 goal, Vec2 anchor) {
    const Vec2 back = Normalized(anchor - goal);
    for (float travelled = 0, length = Length(anchor - goal); travelled < length; travelled += CoverStep) {
        const Vec2 place = goal + back * travelled;
        if (!ScreenCover::Covers(ScreenSquare(camera, place))) return place;
    }
    return anchor;
}

} // namespace

void HandleCreateNavigationArrowEventSystem::Run() {
    const Entity hero = Injected<RunWorlds>().Hero();
    if (hero.IsDead()) return;
    for (auto [event, request] : _requests)
        if (request.TargetEntity.IsAlive()) CreateArrow(request.TargetEntity, hero.Get<PositionComponent>().Position());
}

void HandleCreateNavigationArrowEventSystem::CreateArrow(Entity quest, Vec2 position) {
    GameObject& object = *Instantiate(Injected<VfxData>().NavigationArrowTemplate);
    const Entity arrow = World().NewEntity();
    AddTransformComponents(arrow, position, object.GetTransform());
    AddSceneObjectRef(arrow, object, true);
    arrow.Get<VelocityComponent>();
    arrow.Get<RotationComponent>();
    arrow.Set(SpeedComponent(ArrowSpeed));
    arrow.Set(NavigationArrowComponent{quest});

    const auto remove = [arrow] {
        if (arrow.IsAlive()) arrow.Get<DestroyEntityEvent>();
    };
    quest.Get<QuestComponent>().AddActivateQuestCallback(remove);
    quest.Get<QuestComponent>().AddStopQuestCallback(remove);
}

void MoveQuestNavigationArrowSystem::Run() {
    const Entity hero = Injected<RunWorlds>().Hero();
    if (_arrows.IsEmpty() || hero.IsDead()) return;
    const Vec2 anchor = hero.Get<PositionComponent>().Position() + Vec2(0, HeightOffset);
    const auto& camera = Injected<const CameraController>();
    const Rect room = RoomForArrows(camera);

    for (auto [entity, arrow, place, rotation, motion, speed] : _arrows) {
        if (arrow.Quest.IsDead()) continue;
        const Vec2 quest = arrow.Quest.Get<PositionComponent>().Position();
        if (const float angle = DirectionToAngle(quest - anchor); !std::isnan(angle)) rotation.SetRadAngle(angle);

        const Vec2 goal = ClearOfInterface(camera, GoalOf(quest, anchor, room), anchor);
        const Vec2 way = goal - place.Position();
        if (Length(way) < speed.GetClampedValue() * Time::Delta() * SnapFrames)
            place.SetPosition(goal);
        else
            motion.Velocity = Normalized(way) * speed.GetClampedValue();
    }
}

} // namespace dravelund
