#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

// Rectangles that notice the hero without a collider: the portal's mouth, the place of a quest.
namespace dravelund {

struct HeroTriggerRectComponent {
    engine::Rect Rect;
    // The rectangle holds a pit drawn on the ground, the ellipse that touches its sides, and the hero counts as inside
    // while his figure stands on it (StandsOnPit).
    bool IsPit = false;
    bool IsTargetInside = false; // Up to four frames out of date.
};

// Whether a figure `height` tall, its feet at `feet`, stands on the pit drawn inside `pit`, as a player sees it: its
// feet on the pit, or the lower half of its body over the pit's middle, as when it stops with its feet just short of
// the front rim and its body covers the pit. A figure that only brushes the rim does not.
bool StandsOnPit(const engine::Rect& pit, Vec2 feet, float height);

// Called in every frame in which the hero counts as inside. A handler that is to run once removes itself.
class OnHeroEnterTriggerCallback {
public:
    Subscription AddCallback(const Owner* owner, std::function<void()> handler) {
        return _callback.Subscribe(owner, std::move(handler));
    }
    void RemoveCallback(Subscription handler) { _callback.Unsubscribe(handler); }
    void RemoveCallback(const Owner* owner) { _callback.Unsubscribe(owner); }
    const Event<>& Callback() const { return _callback; }

private:
    Event<> _callback;
};

// Authors a trigger's size on a scene object.
class TriggerRectEntityComponent : public Component {
public:
    void Describe(Fields& fields) override;

    // A new entity of the game world, which the caller hands in and destroys. It stays where the object is now.
    Entity GetTriggerRect(EcsWorld& gameWorld) const;
    Entity GetTriggerRect(EcsWorld& gameWorld, const Owner* owner, std::function<void()> onHeroEnterTrigger) const;

private:
    Vec2 _size;
    bool _pit = false;
};

} // namespace dravelund
