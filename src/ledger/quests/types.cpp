/*
 * Adds the quest data, the rewards and the quests' scene components to the type registry, leaving
 * out the two abstract handler bases, which cannot be instantiated.
 */
#include "ledger/quests/types.h"

#include "ledger/quests/hot_zone_building.h"
#include "ledger/quests/quest_data.h"
#include "ledger/quests/quest_handlers.h"

namespace dravelund {

void RegisterQuestTypes() {
    Types::Add<QuestData, HotZoneQuestData, KillTargetsQuestData>();
    Types::Add<AbilityQuestReward, ArtefactQuestReward, DropQuestReward>();
    Types::Add<HotZoneHandlerEntityComponent, FlameSkullQuest, KillEnemyQuestHandlerEntityComponent, QuestSpawnTimer,
               HotZoneBuilding>();
}

} // namespace dravelund
