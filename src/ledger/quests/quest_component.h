#pragma once

#include "engine/base/ref.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "gameplay/combat/world/quest_component.h"

namespace dravelund {

class IInstantiator;
class QuestData;
class RunWorlds;
class TimeTracker;

// On a quest's entity from its start: the run that plays it, which the start's system hands the quest's handler, a
// scene component outside the worlds.
struct QuestRunComponent {
    Ref<RunWorlds> Worlds;
    Ref<TimeTracker> Clock;
    const IInstantiator* Instantiator = nullptr; // Of the run's scene.
};

// Null for an entity without a quest.
inline AssetRef<QuestData> QuestDataOf(Entity quest) {
    const auto* component = quest.TryGet<QuestComponent>();
    return component ? component->QuestData : nullptr;
}

} // namespace dravelund
