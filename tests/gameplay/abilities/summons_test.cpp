/*
 * Casts summoning abilities in a simulated game and checks what they put into the world, whom that
 * draws or hurts, and when it goes again. The fixture makes hunters that already target the hero
 * and casts the decoy; the tests then step time to just before and just after a known end. Apart
 * from one clone ability written inline, the abilities come from the game's own content, so the
 * durations, damage and bar offsets expected here have to match it. Entity handles are kept and
 * asked later whether what they name has died.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/content.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/logics/summon_logics.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/projectiles/decoy_view.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/view_events.h"

namespace dravelund {
namespace {

class Summons : public AbilityTest {
protected:
    // Both have to equal what abilities/decoy/level1 gives. The duration is also what the decoy's
    // bar is expected to ask for.
    static constexpr float DecoyDuration = 4, DecoyDamage = 40;

    Entity NewHunterAt(Vec2 position, TeamEnum team = TeamEnum::Enemy) {
        const Entity hunter = NewEnemyAt(position);
        hunter.Set(TeamComponent{team});
        hunter.Set(AiTargetComponent{.Target = Hero});
        return hunter;
    }

    static Entity TargetOf(Entity hunter) { return hunter.Get<AiTargetComponent>().Target; }

    void PlaceDecoy(Entity owner) {
        Content::Load<AbilityData>("abilities/decoy/level1")->AbilityComponent.AbilityLogic->Execute(owner, {});
        // Gives the hunters time to turn to the decoy. A test that counts towards the decoy's end
        // has to take these 0.2 s off.
        RunSeconds(0.2);
    }
};

TEST_F(Summons, ADecoyLuresForeignHuntersUntilJustBeforeItsEndAndThenBurstsOnce) {
    const Entity hunter = NewHunterAt({1, 0}), ally = NewHunterAt({0, 1}, TeamEnum::Ally);
    const Entity bystander = NewEnemyAt({-1, 0});
    PlaceDecoy(Hero);
    const Entity decoy = TargetOf(hunter);
    EXPECT_NE(decoy, Hero);
    EXPECT_TRUE(decoy.Has<LifetimeComponent>());
    EXPECT_EQ(TargetOf(ally), Hero);

    // With the 0.2 s of PlaceDecoy this stops 0.1 s before the release, and the next 0.2 s end 0.1
    // s after it.
    RunSeconds(DecoyDuration - DecoyView::ReleaseLead - 0.3);
    EXPECT_EQ(TargetOf(hunter), decoy);
    RunSeconds(0.2);
    EXPECT_EQ(TargetOf(hunter), Hero);

    RunSeconds(1);
    EXPECT_TRUE(decoy.IsDead());
    // A second burst would leave 20 instead of 60, so the number also shows that it burst once.
    EXPECT_EQ(HealthOf(hunter), 100 - DecoyDamage);
    EXPECT_EQ(HealthOf(bystander), 100 - DecoyDamage);
    EXPECT_EQ(HealthOf(ally), 100);
    EXPECT_EQ(HealthOf(Hero), 100);
}

// Whether it leaves the world early or its owner was a clone that has gone, the hunters go back to the hero.
TEST_F(Summons, ADecoyThatGoesEarlySendsItsHuntersBackToTheHero) {
    const Entity clone = NewEntityAt({});
    clone.Set(TeamComponent{TeamEnum::Ally});
    clone.Set(CloneEntityComponent{Hero});
    const Entity hunter = NewHunterAt({1, 0});
    PlaceDecoy(clone);
    const Entity decoy = TargetOf(hunter);
    ASSERT_NE(decoy, Hero);

    // Get adds the event to an entity that lacks it. Owner and decoy go together, so the hunters
    // cannot be handed to the clone and have to end up with the hero it was copied from.
    clone.Get<DestroyEntityEvent>();
    decoy.Get<DestroyEntityEvent>();
    RunFrames(2);
    EXPECT_EQ(TargetOf(hunter), Hero);
    // By now the decoy would have burst had it lived, so full health shows that one removed early
    // does no damage.
    RunSeconds(DecoyDuration);
    EXPECT_EQ(HealthOf(hunter), 100);
}

TEST_F(Summons, EachTurretExecutionMakesOneNearItsOwnerAndTheCountFollowsThem) {
    auto& logic = *Content::Load<AbilityData>("abilities/turret/level1")->AbilityComponent.AbilityLogic;
    logic.Execute(Hero, {});
    RunSeconds(3);
    logic.Execute(Hero, {});
    RunFrames(2);
    const auto turrets = Filter<TurretEntityComponent>(*Game).Entities();
    ASSERT_EQ(turrets.size(), 2u);
    for (const Entity turret : turrets) {
        const Vec2 place = turret.Get<PositionComponent>().Position();
        // The hero stands at the origin, so the place is also the offset from him. Comparing the
        // larger coordinate makes the allowed area a square, whose corners lie further out than
        // SpawnSpread.
        EXPECT_LE(std::max(std::abs(place.x), std::abs(place.y)), TurretAbilityLogic::SpawnSpread);
        EXPECT_EQ(turret.Get<TeamComponent>().Team, TeamEnum::Ally);
    }
    EXPECT_EQ(Hero.Get<OwnedTurretsCountComponent>().Count, 2);

    // The turrets were made 3 s apart and last 7 s. Now they are about 8 and 5 s old, so one is
    // left; 3 s later the second is past its end too.
    RunSeconds(5);
    EXPECT_EQ(Hero.Get<OwnedTurretsCountComponent>().Count, 1);
    RunSeconds(3);
    EXPECT_EQ(Hero.Get<OwnedTurretsCountComponent>().Count, 0);
}

// Each asks for a bar that rides its own scene object and lasts exactly as long as the summon.
TEST_F(Summons, EachSummonAsksForABarOverItThatLastsAsLongAsItDoes) {
    const struct {
        const char* Ability;
        float Duration;
        Vec2 Offset;
    } summons[] = {{"abilities/turret/level1", 7, {0, 0.9f}},
                   {"abilities/decoy/level1", DecoyDuration, {0, 1.9f}},
                   {"abilities/second_self/level1", 5, {0, 2.1f}}};
    for (const auto& summon : summons) {
        SCOPED_TRACE(summon.Ability);
        Content::Load<AbilityData>(summon.Ability)->AbilityComponent.AbilityLogic->Execute(Hero, {});
        // The bars of the summon before are dead by the end of its round, so this finds those of
        // the present cast alone.
        const auto bars = Filter<CreateDurationBarEvent>(*Game).Entities();
        ASSERT_FALSE(bars.empty());
        for (const Entity bar : bars) {
            const auto& request = bar.Get<CreateDurationBarEvent>();
            EXPECT_NE(request.Owner, Hero);
            EXPECT_TRUE(request.Owner.Has<RefComponent<GameObject>>());
            EXPECT_FALSE(request.Overlay);
            EXPECT_EQ(request.Duration, summon.Duration);
            EXPECT_THAT(request.Offset, IsAt(summon.Offset.x, summon.Offset.y));
        }
        RunSeconds(summon.Duration - 0.1f);
        for (const Entity bar : bars)
            EXPECT_TRUE(bar.IsAlive());
        RunSeconds(0.2f);
        for (const Entity bar : bars)
            EXPECT_TRUE(bar.IsDead());
    }
}

TEST_F(Summons, AShortLivedCloneCarriesCopiesOfAllButTheIgnoredAbilities) {
    WriteContent("test", R"(
clone: {type: CharacterCloneAbility, cloneDuration: 2, showDurationBar: false, cloneTemplate: abilities/second_self/view,
        ignoredAbilities: [IceLanceWeaponLogic]}
)");
    Hero.Set(ForceComponent(150));
    Equip("abilities/ice_lance/level1");
    Equip("abilities/revolver/level1");
    Equip("abilities/shotgun/level1");
    Content::Load<BaseAbilityLogic>("test/clone")->Execute(Hero, {});
    RunFrames(2);

    const auto clones = Filter<CloneEntityComponent>(*Game).Entities();
    ASSERT_EQ(clones.size(), 1u);
    const Entity clone = clones[0];
    std::vector<std::string> copied;
    for (const Entity ability : clone.Get<InventoryComponent>().Abilities)
        copied.push_back(ability.Get<AbilityComponent>().AbilityDataRef->AbilityId());
    // Sorting keeps the check free of the order in which the copies were made. The hero's own
    // count of 3 below shows that nothing was moved out of his inventory.
    std::ranges::sort(copied);
    EXPECT_THAT(copied, testing::ElementsAre("revolver", "shotgun"));
    EXPECT_EQ(Hero.Get<InventoryComponent>().Abilities.size(), 3u);
    EXPECT_EQ(clone.Get<ForceComponent>().GetClampedValue(), 150);
    EXPECT_EQ(clone.Get<TeamComponent>().Team, TeamEnum::Ally);

    RunSeconds(2.1);
    EXPECT_TRUE(clone.IsDead());
    EXPECT_EQ(Filter<CloneEntityComponent>(*Game).Entities().size(), 0u);
}

} // namespace
} // namespace dravelund
