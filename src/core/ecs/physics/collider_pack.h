#pragma once

#include "core/ecs/physics/collider_components.h"
#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

// The authored circles of a projectile, a zone or a beam, and the collider entities made from them.
class ColliderPack : public Component {
public:
    // How many seconds callers may take a one-frame activation to last.
    static constexpr float OneFrameDuration() { return 0.15f; }

    void Describe(Fields& fields) override;

    // A change counts from the next `CreateColliders`.
    std::vector<ColliderComponent>& Colliders() { return _colliders; }
    const std::vector<ColliderComponent>& Colliders() const { return _colliders; }

    const std::vector<Entity>& ActiveColliders() const { return _activeColliders; }
    // For when they are destroyed with their parent.
    void ForgetColliders() { _activeColliders.clear(); }

    // Makes the circles children of the entity, in place of those made before. Does nothing when the entity is dead.
    void CreateColliders(Entity entity, float scaleMultiplier = 1);

    void EnableColliders() { SetCollidersEnabled(true); }
    void DisableColliders() { SetCollidersEnabled(false); }
    // On for a pulse of six unpaused frames, which is long enough to meet every thinned-out collider.
    void EnableOneFrame();

    // Gives a pulse at most every `rate` seconds. A pulse counts as one frame towards the duration, and one that ends
    // the routine stays on.
    Routine ColliderOnOffCoroutine(float rate, float duration);

private:
    void SetCollidersEnabled(bool enabled);
    Routine DisableAfterPulse();

    std::vector<ColliderComponent> _colliders;
    bool _oneFrame = false;
    std::vector<Entity> _activeColliders;
};

} // namespace dravelund
