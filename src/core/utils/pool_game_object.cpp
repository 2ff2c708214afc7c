/*
 * Hides and shows a scene object as it enters and leaves its pool, through one switch that either
 * scales it or deactivates it. Each hook does nothing once the scene object is gone.
 */
#include "core/utils/pool_game_object.h"

namespace dravelund {

PoolGameObject::PoolGameObject(engine::GameObject& gameObject, DisableMethod disableMethod)
    : GameObject(gameObject),
      _disableMethod(disableMethod),
      _transform(gameObject.GetTransform()),
      _defaultScale(_transform->LocalScale()) {
    // Must follow the initializers: hiding first would save a zero scale as the default.
    SetShown(false);
}

void PoolGameObject::OnEnterPool() {
    if (!GameObject) return;
    SetShown(false);
    OnEnterPoolEvent.Raise();
}

void PoolGameObject::OnExitPool() {
    if (GameObject) SetShown(true);
}

void PoolGameObject::DestroySelf() {
    if (GameObject) GameObject->Destroy();
}

void PoolGameObject::SetShown(bool shown) const {
    if (_disableMethod == DisableMethod::ScaleZero)
        _transform->SetLocalScale(shown ? _defaultScale : Vec3());
    else
        GameObject->SetActive(shown);
}

} // namespace dravelund
