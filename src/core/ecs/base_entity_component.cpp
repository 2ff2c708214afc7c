#include "core/ecs/base_entity_component.h"

#include "core/ecs/game_entity.h"
#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"

namespace dravelund {

Entity BaseEntityComponent::GetEntity() const {
    return _entity ? _entity->GetEntity() : Entity();
}

void BaseEntityComponent::Awake() {
    _entity = GetComponent<GameEntity>();
    if (_entity) _entity->OnDestroyEntity.Subscribe(this, &BaseEntityComponent::OnDestroyEntity);
}

void BaseEntityComponent::OnEnable() {
    StopAllRoutines();
    if (_entity) StartRoutine(SetUpWhenBound());
}

// An object that comes back from a pool may still have its last entity, alive but given up.
Routine BaseEntityComponent::SetUpWhenBound() {
    co_await WaitUntil([this] { return _entity && _entity->IsBound(); });
    SetupEntity(GetEntity());
    _initialized = true;
}

} // namespace dravelund
