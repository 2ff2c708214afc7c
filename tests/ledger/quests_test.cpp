#include "core/ecs/world_provider.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/world/quest_component.h"
#include "ledger/quests/quest_handlers.h"
#include "ledger/quests/quest_restriction.h"
#include "scenario/stage_events/stage_event.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

class HotZone : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        WriteContent("quest", R"(
posts: {type: EnemiesContainer, enemies: [stage/post]}
data: {type: HotZoneQuestData, captureZoneTime: 2, hotZoneEnemyData: [{enemiesContainer: posts, targetCount: 2}],
       questRewards: [{type: DropQuestReward, rewardDrops: {dropChance: 1,
                       dropVars: [{dropChance: 1, dropData: drops/health/chalice, amount: 1}]}}]}
zone: {like: quests/objects/hot_zone, components: {HotZoneHandlerEntityComponent: {hotZoneQuestData: data}}}
)");
        StartStage();
    }
    // At the hero's feet unless told otherwise.
    Ref<HotZoneHandlerEntityComponent> Place(Vec2 position = {}) {
        auto zone =
            Instantiate(LoadTemplate<HotZoneHandlerEntityComponent>("quest/zone"), {.Position = Vec3{position, 0}});
        zone->QuestCompleteEvent.Subscribe(zone.Get(), [this] { ++_completed; });
        zone->QuestFailedEvent.Subscribe(zone.Get(), [this] { ++_failed; });
        return zone;
    }
    static int Quests() { return Filter<QuestComponent>(WorldProvider::ScenarioWorld()).Count(); }

    int _completed = 0, _failed = 0;
};

TEST_F(HotZone, StoppingAllQuestsEndsARunningCaptureWithNothingPaidOrAnnounced) {
    const auto zone = Place();
    RunUntil([&] { return zone->Capturing(); }, 5);
    ASSERT_EQ(Quests(), 1);
    StageEventUtils::StopAndDestroyAllQuests(WorldProvider::GetInstance().Worlds());
    RunSeconds(4);
    EXPECT_FALSE(zone->Capturing());
    EXPECT_EQ(Quests(), 0);
    EXPECT_EQ(_completed + _failed, 0);
    EXPECT_TRUE(Scenario().Has<RestrictQuestsSpawnTag>());
}

TEST_F(HotZone, AHeldZoneIsWonOnceAndTheQuestGoes) {
    const auto zone = Place();
    RunUntil([&] { return zone->Capturing(); }, 5);
    RunSeconds(3.5);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(Quests(), 0);
    EXPECT_EQ(CountOf("post"), 2) << "the zone's enemies were kept to their number";
}

TEST_F(HotZone, AQuestWhoseObjectGoesStopsWithItAndStartsAfreshWhenItComesBack) {
    const auto zone = Place({30, 0});
    RunFrames(3);
    ASSERT_EQ(Quests(), 1);
    const Entity first = Filter<QuestComponent>(WorldProvider::ScenarioWorld()).Entities().front();
    zone->GetObject().SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(first.IsDead()) << "its entity goes with its object, its stop having run";
    EXPECT_EQ(Quests(), 0);
    zone->GetObject().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(Quests(), 1);
    EXPECT_EQ(_completed + _failed, 0);
}

} // namespace
} // namespace dravelund
