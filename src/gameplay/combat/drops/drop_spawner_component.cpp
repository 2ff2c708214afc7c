/*
 * Waits until the entity factory is ready, then lets one randomly picked drop try to appear at the
 * component's position plus the offset, once per start.
 */
#include "gameplay/combat/drops/drop_spawner_component.h"

#include "core/ecs/entity_factory.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/combat/drops/drop_data.h"

namespace dravelund {

void DropSpawnerComponent::Describe(Fields& fields) {
    fields("availableDrops", _availableDrops).NotEmpty();
    fields("offset", _offset);
}

Routine DropSpawnerComponent::Spawn() {
    co_await WaitUntil(EntityFactory::HasBeenInitialized);
    SampleOne(_availableDrops)->TrySpawnDropAt(GetTransform().Position2D() + _offset, false, false);
}

} // namespace dravelund
