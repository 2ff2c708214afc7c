/*
 * Plays hot zone quests on a started stage: the hero holds a zone until it is won, leaves it, or
 * has it taken away. The fixture writes its own templates under "quest" before the stage starts,
 * places a zone and counts its completed and failed events. The running quest is an entity with a
 * QuestComponent in the scenario world, so the tests look at both the zone object and that entity.
 * A test usually runs frames until the zone is capturing, changes one thing, and then runs past
 * the moment when a wrong outcome would show.
 */
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/world/quest_component.h"
#include "kit/animation/sheet_animator.h"
#include "kit/vfx/vfx_events.h"
#include "kit/view/fill_gauge.h"
#include "ledger/quests/hot_zone_building.h"
#include "ledger/quests/quest_data.h"
#include "ledger/quests/quest_handlers.h"
#include "ledger/quests/quest_restriction.h"
#include "scenario/stage_events/stage_event.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

// Every frame, the routines that come after this one draw from the same numbers.
Routine ReseedEachFrame(std::uint64_t seed) {
    for (;;) {
        // The generator is replaced as a whole, so a frame starts at the seed's first number
        // however many numbers the frame before used up.
        Random::Generator() = RandomGenerator(seed);
        co_await NextFrame();
    }
}

class HotZone : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The zones take over the game's own hot zone and swap in short quest data: two seconds of
        // holding and two posts to call. The spread variant calls one enemy out of two kinds, up
        // to 4 beyond the zone. The text must be written before the stage starts, and its entries
        // load as "quest/" plus their name.
        WriteContent("quest", R"(
posts: {type: EnemiesContainer, enemies: [stage/post]}
data: {type: HotZoneQuestData, captureZoneTime: 2, hotZoneEnemyData: [{enemiesContainer: posts, targetCount: 2}],
       questRewards: [{type: DropQuestReward, rewardDrops: {dropChance: 1,
                       dropVars: [{dropChance: 1, dropData: drops/health/chalice, amount: 1}]}}]}
zone: {like: quests/objects/hot_zone, components: {HotZoneHandlerEntityComponent: {hotZoneQuestData: data}}}
mixed: {type: EnemiesContainer, enemies: [stage/post, stage/stake]}
spread: {like: data, spawnEnemyOffset: 4, hotZoneEnemyData: [{enemiesContainer: mixed, targetCount: 1}]}
spread_zone: {like: zone, components: {HotZoneHandlerEntityComponent: {hotZoneQuestData: spread}}}
building:
  params: {boom: art/effects/explosion/Explosion}
  components:
    - HotZoneBuilding: {hotZone: Zone, skullAnimator: Skull, swordFillImage: Sword, pillarAnimators: [Pillar, Pillar]}
  children:
    Zone: {like: zone}
    Skull: {components: [SpriteRenderer, SheetAnimator: {animations: {Idle: $boom, Blink: $boom}}]}
    Sword: {components: [Image, FillGauge: {image: .}]}
    Pillar: {components: [SpriteRenderer, SheetAnimator: {animations: {Ignite: $boom, Loop: $boom, Fade: $boom}}]}
)");
        StartStage();
    }
    // At the hero's feet unless told otherwise.
    Ref<HotZoneHandlerEntityComponent> Place(Vec2 position = {}, const std::string& zoneTemplate = "quest/zone") {
        auto zone =
            Instantiate(LoadTemplate<HotZoneHandlerEntityComponent>(zoneTemplate), {.Position = Vec3{position, 0}});
        // The counters belong to the fixture and add up over the zones placed in a test, so an
        // exact count speaks for one zone only while a test places one.
        zone->QuestCompleteEvent.Subscribe(zone.Get(), [this] { ++_completed; });
        zone->QuestFailedEvent.Subscribe(zone.Get(), [this] { ++_failed; });
        return zone;
    }
    // Quests live in the scenario world, while the enemy calls they make are found in the game
    // world.
    static int Quests() { return Filter<QuestComponent>(WorldProvider::ScenarioWorld()).Count(); }

    int _completed = 0, _failed = 0;
};

TEST_F(HotZone, StoppingAllQuestsEndsARunningCaptureWithNothingPaidOrAnnounced) {
    const auto zone = Place();
    RunUntil([&] { return zone->Capturing(); }, 5);
    ASSERT_EQ(Quests(), 1);
    StageEventUtils::StopAndDestroyAllQuests(WorldProvider::GetInstance().Worlds());
    // Four seconds is twice the capture time, so a capture that outlived the stop would have been
    // won by now.
    RunSeconds(4);
    EXPECT_FALSE(zone->Capturing());
    EXPECT_EQ(Quests(), 0);
    // Both counters only go up, so a sum of zero means that neither event was raised.
    EXPECT_EQ(_completed + _failed, 0);
    EXPECT_TRUE(Scenario().Has<RestrictQuestsSpawnTag>());
}

// An enemy that the held zone calls comes from a direction, then a distance beyond the zone, then a kind, drawn in
// that order.
TEST_F(HotZone, EachEnemyItCallsDrawsItsDirectionThenItsDistanceThenItsKind) {
    constexpr std::uint64_t Seed = 2999;
    // The reseeding has to start before the zone is placed, since only what runs after it within a
    // frame begins at the seed's first number.
    StartRoutine(ReseedEachFrame(Seed));
    Place({}, "quest/spread_zone");
    const auto called = [] { return Filter<SpawnEnemyFromPortalEvent>(WorldProvider::GameWorld()); };
    RunUntil([&] { return !called().IsEmpty(); }, 5);
    const SpawnEnemyFromPortalEvent call = called().First().get<1>();

    // A second generator with the same seed repeats the zone's draws. The three draws below must
    // keep their order, because each one moves the generator on.
    RandomGenerator draws(Seed);
    const Vec2 direction = Normalized(draws.InsideUnitCircle());
    // The 4 is the spawnEnemyOffset of the spread quest data.
    const float distance = draws.Range(HotZoneQuestData::ActiveZoneRadius, HotZoneQuestData::ActiveZoneRadius + 4);
    // A draw of 0 stands for the first enemy of the mixed container, the post, and the other value
    // for the stake.
    const std::string kind = draws.Range(0, 2) == 0 ? "stage/post" : "stage/stake";
    EXPECT_EQ(call.EnemyData, Content::Load<EnemyData>(kind));
    // The zone stands at the origin, so direction times distance is already the world position.
    EXPECT_NEAR(call.Position.x, direction.x * distance, 1e-3f);
    EXPECT_NEAR(call.Position.y, direction.y * distance, 1e-3f);
}

TEST_F(HotZone, AHeldZoneIsWonOnceAndTheQuestGoes) {
    const auto zone = Place();
    RunUntil([&] { return zone->Capturing(); }, 5);
    // The capture needs 2 seconds, which leaves about 1.5 more in which a second win would be
    // counted.
    RunSeconds(3.5);
    EXPECT_EQ(_completed, 1);
    EXPECT_EQ(Quests(), 0);
    EXPECT_EQ(CountOf("post"), 2) << "the zone's enemies were kept to their number";
}

TEST_F(HotZone, AQuestWhoseObjectGoesStopsWithItAndStartsAfreshWhenItComesBack) {
    // Thirty units from the hero, the quest runs without being captured, so nothing but the
    // object's own state can end it.
    const auto zone = Place({30, 0});
    RunFrames(3);
    ASSERT_EQ(Quests(), 1);
    // The entity is kept because a count of one cannot tell a fresh quest from the old one still
    // running.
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

TEST_F(HotZone, ItsBuildingsSwordFillsWithTheCaptureAndDrainsWithinASecondWhenTheHeroLeaves) {
    const auto building = Instantiate(LoadTemplate<HotZoneBuilding>("quest/building"));
    // Here the zone is a child of the building and was not made by Place, so the win and fail
    // counters stay out of this test.
    const auto zone = building->GetObject().GetComponentInChildren<HotZoneHandlerEntityComponent>();
    const auto sword = building->GetObject().GetComponentInChildren<FillGauge>();
    RunFrames();
    EXPECT_EQ(sword->Amount(), 0);
    RunUntil([&] { return sword->Amount() >= 0.5f; }, 5);
    EXPECT_TRUE(zone->Capturing());
    // Half is reached about one second into the two-second capture. The upper bound shows that the
    // sword fills gradually and does not jump.
    EXPECT_LT(sword->Amount(), 0.6f);

    const float held = sword->Amount();
    WorldProvider::Hero().Get<PositionComponent>().SetPosition({30, 0});
    RunUntil([&] { return !zone->Capturing(); }, 1);
    RunSeconds(0.5);
    EXPECT_GT(sword->Amount(), 0);
    EXPECT_LT(sword->Amount(), held);
    // With the half second above this makes 1.1 seconds since the capture ended, just past the
    // second that the drain may take.
    RunSeconds(0.6);
    EXPECT_EQ(sword->Amount(), 0);
}

// What each animator of an object and its children shows: the address of the frame, which names its clip.
std::vector<std::string> FramesShown(const GameObject& object) {
    std::vector<std::string> frames;
    for (const auto& animator : object.GetComponentsInChildren<SheetAnimator>()) {
        const auto sprite = animator->SpriteRenderer()->GetSprite();
        // An animator without a sprite still adds an empty string, so the list has one entry for
        // each animator.
        frames.push_back(sprite ? sprite->Address() : "");
    }
    return frames;
}

int Showing(const std::vector<std::string>& frames, const std::string& clip) {
    // The clip is matched as part of the address. The callers end it with a slash, so that a clip
    // whose name merely begins the same way is not counted.
    return static_cast<int>(
        std::ranges::count_if(frames, [&](const std::string& frame) { return frame.find(clip) != std::string::npos; }));
}

TEST_F(HotZone, TheShrineInEveryZoneBurnsWhileItIsHeldFillsItsSwordAndWakesItsSkullAtTheWin) {
    const auto zone = Place();
    const auto building = zone->GetObject().GetComponentInChildren<HotZoneBuilding>();
    ASSERT_TRUE(building) << "the zone's own template raises its shrine";
    const auto sword = building->GetObject().GetComponentInChildren<FillGauge>();
    // Stopping at a fifth of the sword leaves most of the capture to go, so the frames read next
    // belong to a zone that is still held.
    RunUntil([&] { return sword->Amount() > 0.2f; }, 5);
    const auto burning = FramesShown(building->GetObject());
    EXPECT_EQ(Showing(burning, "brazier/Loop/"), 4);
    EXPECT_EQ(Showing(burning, "skull/Idle/"), 1);
    EXPECT_GT(sword->Amount(), 0);
    EXPECT_LT(sword->Amount(), 1);

    RunUntil([&] { return _completed == 1; }, 3);
    // The skull gets a moment to change its clip after the win is announced.
    RunSeconds(0.3);
    const auto won = FramesShown(building->GetObject());
    EXPECT_EQ(Showing(won, "skull/Blink/"), 1);
    EXPECT_EQ(Showing(won, "brazier/Loop/"), 4) << "nothing puts the shrine out after a win";
}

} // namespace
} // namespace dravelund
