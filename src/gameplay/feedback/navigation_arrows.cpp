#include "gameplay/feedback/navigation_arrows.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/world_space.h"
#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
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
// The step by which the arrow comes back from under the interface.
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

// The corners of the arrow's drawn quad, from its place: its sprite's bounds as its object scales and turns them.
using Corners = std::array<Vec2, 4>;
Corners QuadCorners(const GameObject& object) {
    const Ref<SpriteRenderer> sprite = object.GetComponent<SpriteRenderer>();
    const Rect bounds = sprite && sprite->GetSprite() ? sprite->GetSprite()->Bounds() : Rect::Around({}, Vec2(1));
    const Transform& transform = object.GetTransform();
    const Vec2 origin(transform.Position());
    Corners corners{bounds.Min(), {bounds.Max().x, bounds.Y}, bounds.Max(), {bounds.X, bounds.Max().y}};
    for (Vec2& corner : corners)
        corner = Vec2(transform.TransformPoint(Vec3(corner, 0))) - origin;
    return corners;
}

// The arrow's quad as it is drawn on the screen, the lens's bend included, in pixels.
Rect ScreenSquare(const CameraController& camera, Vec2 place, const Corners& corners) {
    Vec2 min(std::numeric_limits<float>::max()), max(-min);
    for (const Vec2& corner : corners) {
        const Vec2 drawn = camera.DrawnOnScreen(place + corner);
        min = glm::min(min, drawn);
        max = glm::max(max, drawn);
    }
    return Rect::Between(min, max);
}

bool IsInSight(const Rect& square) {
    const Vec2 screen = Screen::Size();
    return square.X >= 0 && square.Y >= 0 && square.Max().x <= screen.x && square.Max().y <= screen.y &&
           !ScreenCover::Covers(square);
}

// The margins keep a band free for the interface, but its panels stand further in at some shapes, and the lens draws
// what lies near the edges further out: the goal comes back towards the hero, along its line, until the arrow is
// drawn whole on the screen and clear of the panels.
Vec2 InSight(const CameraController& camera, Vec2 goal, Vec2 anchor, const Corners& corners) {
    const Vec2 back = Normalized(anchor - goal);
    for (float travelled = 0, length = Length(anchor - goal); travelled < length; travelled += CoverStep) {
        const Vec2 place = goal + back * travelled;
        if (IsInSight(ScreenSquare(camera, place, corners))) return place;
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
    arrow.Set(NavigationArrowComponent{.Quest = quest, .IsActive = true});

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

    for (auto [entity, arrow, place, rotation, motion, speed, object] : _arrows) {
        if (arrow.Quest.IsDead()) continue;
        const Vec2 quest = arrow.Quest.Get<PositionComponent>().Position();
        if (const float angle = DirectionToAngle(quest - anchor); !std::isnan(angle)) rotation.SetRadAngle(angle);

        const Vec2 goal = InSight(camera, GoalOf(quest, anchor, room), anchor, QuadCorners(*object.Reference));
        const Vec2 way = goal - place.Position();
        if (Length(way) < speed.GetClampedValue() * Time::Delta() * SnapFrames)
            place.SetPosition(goal);
        else
            motion.Velocity = Normalized(way) * speed.GetClampedValue();
    }
}

} // namespace dravelund
