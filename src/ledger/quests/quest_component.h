#pragma once

#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

namespace dravelund {

class QuestData;

// On a quest's entity, beside its QuestComponent: what the quest is.
struct QuestDataComponent {
    AssetRef<dravelund::QuestData> QuestData;
};

// Null for an entity without one.
inline AssetRef<QuestData> QuestDataOf(Entity quest) {
    const auto* data = quest.TryGet<QuestDataComponent>();
    return data ? data->QuestData : nullptr;
}

} // namespace dravelund
