/*
 * Ties an entity's life to the enabled state of a component: enabling starts a routine that waits
 * for the world and then makes the entity, and disabling stops that routine and gives the entity
 * up.
 */
#include "core/ecs/game_entity.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "engine/routines/routine.h"

namespace dravelund {

void GameEntity::Describe(Fields& fields) {
    fields("world", _worldEnum);
}

void GameEntity::DestroyEntity() {
    if (!IsBound()) return;
    // Set before the event is raised, so a listener that calls back in, or a later OnDestroy,
    // finds nothing bound and returns.
    _wasGivenUp = true;
    Globals<DestroyEntityEvent>::PublishDelayed(_entity);
    OnDestroyEntity.Raise();
}

void GameEntity::OnEnable() {
    _binding.StartRoutine(Bind());
}

void GameEntity::OnDisable() {
    _binding.StopAllRoutines();
    DestroyEntity();
}

Routine GameEntity::Bind() {
    co_await WaitUntil(EntityFactory::HasBeenInitialized);
    DestroyEntity();
    _entity = WorldProvider::WorldEnumToEcsWorld(_worldEnum).NewEntity();
    _entity.Get<GameEntityTag>();
    _wasGivenUp = false;
}

} // namespace dravelund
