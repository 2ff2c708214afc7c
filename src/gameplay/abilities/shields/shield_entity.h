#pragma once

#include "core/ecs/ref_component.h"
#include "engine/base/math.h"
#include "engine/scene/template.h"
#include "kit/view/overlay.h"

namespace dravelund {

// The actor's living shield. A stale one is forgotten. The empty entity when there is none.
Entity FindLivingShield(Entity actor);
// A shield of no charges, a child of the actor. Throws when the actor already has one.
Entity CreateShieldEntity(Entity actor);

// Whichever shield ability comes first makes the actor's one shield, with its own view on it.
template <class View>
Entity FindOrCreateShield(Entity actor, const Template<View>& view, Vec2 viewOffset) {
    if (actor.IsDead()) return {};
    if (const Entity shield = FindLivingShield(actor); shield.IsAlive()) return shield;
    const Entity shield = CreateShieldEntity(actor);
    if (GameObject* scene = SceneObjectOf(actor); scene && view) {
        const Ref<View> shown = Instantiate(view, {.Parent = scene});
        AttachOverlay(shield, shown->GetObject(), viewOffset, -viewOffset.y);
        shield.Set(RefComponent<View>{shown});
    }
    return shield;
}

} // namespace dravelund
