#include "progression/quests/types.h"

#include "progression/quests/hot_zone_building.h"
#include "progression/quests/quest_data.h"
#include "progression/quests/quest_handlers.h"

namespace dravelund {

void RegisterQuestTypes() {
    Types::Add<QuestData, HotZoneQuestData, KillTargetsQuestData>();
    Types::Add<AbilityQuestReward, ArtefactQuestReward, DropQuestReward>();
    Types::Add<HotZoneHandlerEntityComponent, FlameSkullQuest, KillEnemyQuestHandlerEntityComponent, QuestSpawnTimer,
               HotZoneBuilding>();
}

} // namespace dravelund
