/*
 * Makes hero trigger entities from scene components and decides whether a figure stands on a pit.
 * The rectangle is stored once, when the entity is made; TrackRectTriggersSystem later tests it,
 * through StandsOnPit when it is a pit.
 */
#include "gameplay/combat/triggers/rect_triggers.h"

#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/world.h"
#include "engine/scene/template.h"

namespace dravelund {
namespace {

// The body, narrower than the figure is drawn with its cloak and weapon, as a share of its height on either side.
constexpr float BodyHalfWidthShare = 0.3f;

} // namespace

bool StandsOnPit(const Rect& pit, Vec2 feet, float height) {
    // A pit counts as the ellipse inside its rectangle. For a 4 by 2 pit the radii are 2 and 1:
    // feet 1 and 0.5 from the middle give 0.25 + 0.25, inside, while 1.8 and 0.8 give 0.81 + 0.64,
    // outside, though still within the rectangle.
    const Vec2 middle = pit.Center(), radii = pit.Size() / 2.f;
    const Vec2 reach = (feet - middle) / radii;
    if (glm::dot(reach, reach) <= 1) return true;
    const Rect lowerBody = Rect::Between(feet - Vec2(height * BodyHalfWidthShare, 0),
                                         feet + Vec2(height * BodyHalfWidthShare, height / 2));
    // Catches a pit small enough to lie under the body while the feet are beyond its edge. A
    // height of 2 reaches 0.6 to either side and 1 up from the feet.
    return lowerBody.Contains(middle);
}

void TriggerRectEntityComponent::Describe(Fields& fields) {
    fields("size", _size);
    fields("pit", _pit);
    // StandsOnPit divides by half of this size, so neither side may be 0.
    fields.Check([this] { return _size.x > 0 && _size.y > 0; }, "the trigger has no area");
}

Entity TriggerRectEntityComponent::GetTriggerRect(EcsWorld& gameWorld) const {
    const Entity trigger = gameWorld.NewEntity();
    trigger.Set(HeroTriggerRectComponent{.Rect = Rect::Around(GetTransform().Position2D(), _size), .IsPit = _pit});
    return trigger;
}

Entity TriggerRectEntityComponent::GetTriggerRect(EcsWorld& gameWorld, const Owner* owner,
                                                  std::function<void()> onHeroEnterTrigger) const {
    const Entity trigger = GetTriggerRect(gameWorld);
    // The callback component is what makes HandleHeroInsideRectTriggerSystem match this trigger.
    trigger.Get<OnHeroEnterTriggerCallback>().AddCallback(owner, std::move(onHeroEnterTrigger));
    return trigger;
}

} // namespace dravelund
