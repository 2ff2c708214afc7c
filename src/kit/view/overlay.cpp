/*
 * Ties scene objects and bar views to the life of an entity, so nothing here destroys a scene
 * object directly. Each function that makes or fills a carrier puts a scene object reference, a
 * parent link or a lifetime on it, and the view ends when that entity does.
 */
#include "kit/view/overlay.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/ref_component.h"
#include "engine/scene/game_object.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/view_events.h"

namespace dravelund {

Entity AttachOverlay(Entity owner, GameObject& object, Vec2 offset, float depthOffset) {
    const Entity overlay = EntityFactory::CreateEmptyEntity();
    AttachOverlay(overlay, owner, object, offset, depthOffset);
    return overlay;
}

void AttachOverlay(Entity overlay, Entity owner, GameObject& object, Vec2 offset, float depthOffset) {
    AddSceneObjectRef(overlay, object, true);
    SetParent(overlay, owner, offset);
    // The owner must already have a position. The overlay starts at that position plus the offset:
    // an owner at (5, 2) with offset (0, 1) gives (5, 3).
    AddTransformComponents(overlay, owner.Get<PositionComponent>().Position() + offset, object.GetTransform());
    overlay.Get<PositionComponent>().SetDepthOffset(depthOffset);
}

Entity RequestDurationBar(const CreateDurationBarEvent& bar) {
    const Entity holder = EntityFactory::CreateEmptyEntity();
    holder.Set(LifetimeComponent{bar.Duration});
    holder.Set(bar);
    return holder;
}

GameObject* SceneObjectOf(Entity owner) {
    const auto* transform = owner.TryGet<RefComponent<Transform>>();
    // Null both when the component is absent and when its reference is empty.
    return transform && transform->Reference ? &transform->Reference->GetObject() : nullptr;
}

// The holder gets no parent, so its time is not tied to another entity.
void DestroyAfter(GameObject& object, float lifetime) {
    const Entity holder = EntityFactory::CreateEmptyEntity();
    AddSceneObjectRef(holder, object, true);
    holder.Set(LifetimeComponent{lifetime});
}

} // namespace dravelund
