#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"

namespace dravelund {

struct CreateDurationBarEvent;
namespace engine {
class GameObject;
}

// Has a scene object follow `owner` at an offset and end with it. Returns the child entity that carries it.
Entity AttachOverlay(Entity owner, GameObject& object, Vec2 offset, float depthOffset = 0);
// The same with an entity made beforehand as the carrier, which keeps what it holds.
void AttachOverlay(Entity overlay, Entity owner, GameObject& object, Vec2 offset, float depthOffset = 0);

// Makes the bar's entity, which lasts as long as the bar, and asks the feedback for its view. Returns that entity.
Entity RequestDurationBar(const CreateDurationBarEvent& bar);

// The owner's own scene object, for views that must move and scale with it exactly. Null for a quad.
GameObject* SceneObjectOf(Entity owner);

// Destroys a scene object after so many seconds of the run.
void DestroyAfter(GameObject& object, float lifetime);

} // namespace dravelund
