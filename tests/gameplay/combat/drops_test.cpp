/*
 * Follows drops from their start, rolled from a dead enemy's table or laid by hand, until they are
 * picked up, merged, expired or cut off by a new run. The fixture runs the combat modules together
 * around an unarmed hero, and the tests lay drops by name, let time pass, then count the entities
 * that remain or read the events left on the hero. Unpacking, flying in and merging take several
 * frames, so the waits are part of what is tested.
 */
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/globals_invoker.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/abilities_module.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/damage/damage_module.h"
#include "gameplay/combat/drops/drop_kinds.h"
#include "gameplay/combat/drops/drop_module.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/effects/effects_module.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_module.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/stats/stats_module.h"
#include "kit/animation/animation_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/lifetime/lifetime_module.h"
#include "kit/quads/quad_components.h"
#include "kit/vfx_data.h"
#include "support/field_test.h"

namespace dravelund {

namespace {

// Nothing here consumes the events of experience, coins and keys, so the last of each stays on the hero.
class Drops : public FieldTest {
protected:
    Drops() {
        GameObject::Create("Counter").AddComponent<CharacterCounter>();
        // Called once with AddModule and once with AddModuleEvents, so both lists get the same
        // modules in the same order, and a module added here goes into both.
        const auto eachModule = [](auto add) {
            return [add](SystemList& systems) {
                systems.Inject(*Content::Load<VfxData>("presentation/vfx"));
                add(systems, AbilitiesModuleInjector());
                add(systems, ProjectileModuleInjector());
                add(systems, EffectsModuleInjector());
                add(systems, DamageModuleInjector());
                add(systems, StatsModuleInjector());
                add(systems, HealthModuleInjector());
                add(systems, DropModuleInjector());
                add(systems, EntityLifetimeModuleInjector());
            };
        };
        StartGameWorld(eachModule(AddModule), eachModule(AddModuleEvents));
        // The inherited hero is replaced by one without start abilities. The worlds have to be
        // told of the new one, or they could go on naming a destroyed entity.
        Hero.Destroy();
        WriteContent("unarmed", "{like: heroes/orphan/hero, startAbilities: []}");
        Hero = MonoFactory::CreatePlayer(*Content::Load<HeroData>("unarmed"),
                                         *Content::Load<SkinData>("heroes/orphan/defaultSkin"), {});
        WorldProvider::GetInstance().Worlds().SetHero(Hero);
    }

    static AssetRef<DropData> Kind(const std::string& name) { return Content::Load<DropData>("drops/" + name); }
    static Entity Lay(const std::string& name, Vec2 position) {
        return Kind(name)->TrySpawnDropAt(position, false, true);
    }

    static Entity NewEnemy(const std::string& name, Vec2 position) {
        return MonoFactory::CreateEnemy(*Content::Load<EnemyData>("enemies/demons/" + name), position);
    }

    // The drop lies close enough to be picked up without moving the hero. Its death marks the
    // pickup, and two more frames let the effect arrive.
    void Take(const std::string& name) {
        const Entity drop = Lay(name, {0.6f, 0.5f});
        RunUntil([=] { return drop.IsDead(); }, 3);
        RunFrames(2);
    }

    // Counts come every 600 frames. Stopping at 599 and running two more frames crosses the
    // boundary, so a second call goes on to 1199.
    void RunToTheNextCount() {
        RunUntil([] { return Time::FrameCount() % 600 == 599; });
        RunFrames(2);
    }

    template <class Effect>
    int CountOf() {
        return Filter<Effect>(*Game).Count();
    }
};

TEST_F(Drops, ADeadEnemyRollsEachContainerOfItsTable) {
    AddDamageEvent(NewEnemy("tormentor", {5, 0}), {.Damage = 1e5f});
    // The 26 expected drops appear at most two a frame, so they need at least 13 frames.
    RunSeconds(1);
    EXPECT_EQ(CountOf<ExperienceDropComponent>(), 12);
    EXPECT_EQ(CountOf<CoinDropComponent>(), 12);
    EXPECT_EQ(CountOf<ChestDropComponent>(), 1);
    // Either kind may come, but not both, so only their sum is fixed.
    EXPECT_EQ(CountOf<MagnetDropComponent>() + CountOf<HealDropComponent>(), 1);
}

TEST_F(Drops, AContainerYieldsItsFirstPassingItemTwoAFrame) {
    const auto coin = Kind("coins/coin"), key = Kind("keys/key");
    // The first container has a chance of 0 and gives nothing. In the second, the key at 0 fails,
    // the entry without data is reported and passed over, the coin gives 5, and the key behind it
    // isn't reached.
    Globals<UnpackDropContainerEvent>::Publish(*Game, {{5, 0}, {0, {{1, key, 1}}}});
    Globals<UnpackDropContainerEvent>::Publish(
        *Game, {{5, 0}, {1, {{0, key, 1}, {1, nullptr, 1}, {1, coin, 5}, {1, key, 1}}}});
    for (int expected : {1, 3, 5, 5}) {
        RunFrames();
        EXPECT_EQ(CountOf<DropItemComponent>(), expected);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Drop data is missing")));
}

TEST_F(Drops, OnlyADropMarkedAsAnimatedPlaysItsAnimationAndTheRestShowTheirSprite) {
    WriteContent("still", "{like: drops/coins/coin, hasSheetAnimation: false, sprite: art/loot/hoards/purse, "
                          "dropLevel: 3}");
    const auto still = Content::Load<UpgradableDropData>("still");
    const Entity drop = still->TrySpawnDropAt({5, 0}, false, true);
    EXPECT_FALSE(drop.Has<SheetAnimationComponent>());
    EXPECT_EQ(drop.Get<RenderQuad>().Sprite, Lay("coins/purse", {5, 0}).Get<RenderQuad>().Sprite);
    EXPECT_TRUE(Lay("coins/coin", {5, 0}).Has<SheetAnimationComponent>());
    EXPECT_EQ(still->DropLevel(), 3);
    EXPECT_EQ(Kind("coins/coin").As<UpgradableDropData>()->DropLevel(), 1);
}

TEST_F(Drops, PooledDropsStopAtTheirCapAndQuadsNever) {
    for (int i = 0; i < 400; ++i) {
        Lay("health/heart", {5, 0});
        Lay("experience/gem", {5, 0});
    }
    EXPECT_THAT(CountOf<HealDropComponent>(), testing::AllOf(testing::Ge(20), testing::Le(22)));
    EXPECT_EQ(CountOf<ExperienceDropComponent>(), 400);
}

TEST_F(Drops, ThoseInRangeShyAwayAndThenFlyInAndAddUp) {
    // The pickup range lies between the two distances from the hero, about 1.03 and 1.21. The near
    // gem and the crystal start at the same spot and arrive together, so their 1 and 4 meet in one
    // event of 5.
    const Entity near = Lay("experience/gem", {0.9f, 0.5f}), far = Lay("experience/gem", {1.1f, 0.5f});
    Lay("experience/crystal", {0.9f, 0.5f});
    RunSeconds(0.4);
    EXPECT_GT(PositionOf(near).x, 1.5f);
    RunSeconds(1);
    EXPECT_TRUE(near.IsDead());
    EXPECT_EQ(Hero.Get<AddExperienceEvent>().Value, 5);
    EXPECT_THAT(PositionOf(far), IsAt(1.1f, 0.5f));
}

TEST_F(Drops, AMagnetPullsInWealthButNotHeals) {
    for (const char* name : {"experience/gem", "coins/purse", "keys/ring", "books/red", "health/heart"})
        Lay(name, {20, 9});
    Take("powers/magnet");
    RunSeconds(4);
    EXPECT_EQ(Hero.Get<AddExperienceEvent>().Value, 1);
    EXPECT_EQ(Hero.Get<ChangeHeroCoinsAmountEvent>().Amount, 45);
    EXPECT_EQ(Hero.Get<ChangeHeroKeysAmountEvent>().Amount, 6);
    EXPECT_EQ(Hero.Get<CollectedBooksComponent>().Books->size(), 1u);
    EXPECT_EQ(CountOf<HealDropComponent>(), 1);
}

TEST_F(Drops, HealsWardsChestsAndTheHourglassTakeEffect) {
    Hero.Set(HealthComponent{50});
    Take("health/heart");
    EXPECT_EQ(Hero.Get<HealthComponent>().CurrentHealth, 70);

    Take("powers/invincibility");
    EXPECT_TRUE(Hero.Has<InvincibilityEffectComponent>());

    const Entity imp = NewEnemy("imp", {9, 0});
    Take("powers/freeze_all");
    EXPECT_TRUE(imp.Has<FreezeEffectComponent>());
    EXPECT_FALSE(Hero.Has<FreezeEffectComponent>());

    Take("chests/chest");
    // The chest's request shows up in the scenario world once the invoker runs, which the test
    // triggers by hand.
    GlobalsInvoker::OnRun().Raise(*Scenario);
    EXPECT_EQ(Filter<GivePlayerDropChestEvent>(*Scenario).Count(), 1);
}

TEST_F(Drops, TheFreezeWaveFiresOnceAndReachesIntoTheNextQuadrant) {
    const Entity reached = NewEnemy("glutton", {7.5f, 0}), spared = NewEnemy("glutton", {9.5f, 0});
    // Taken after the enemies are made, so any abilities they bring are included. An ability added
    // for the wave must be gone again at the end.
    const int abilities = CountOf<AbilityComponent>();
    Take("powers/freeze_wave");
    RunSeconds(1.2);
    EXPECT_TRUE(reached.Has<FreezeEffectComponent>());
    EXPECT_FALSE(spared.Has<FreezeEffectComponent>());
    EXPECT_EQ(CountOf<AbilityComponent>(), abilities);
}

TEST_F(Drops, BerserkBuffsAddUpAndEachRunsOut) {
    const auto force = [&] { return Hero.Get<ForceComponent>().GetClampedValue(); };
    const float plain = force();
    Take("powers/berserk");
    RunSeconds(2);
    Take("powers/berserk");
    EXPECT_EQ(force(), plain + 200);
    // The first buff is now over 10 seconds old and gone, while the second, at about 8, still
    // counts. Three seconds later that one has run out too, so each keeps its own time.
    RunSeconds(8);
    EXPECT_EQ(force(), plain + 100);
    RunSeconds(3);
    EXPECT_EQ(force(), plain);
}

TEST_F(Drops, EachCountMergesAllOfOneKindThatHasANextTier) {
    const auto layMany = [](const char* name, int count) {
        while (count-- > 0)
            Lay(name, {4, 0});
    };
    Hero.Del<PickUpRangeComponent>();
    layMany("keys/ring", 120);
    layMany("experience/gem", 150);
    layMany("coins/coin", 40);
    RunToTheNextCount();
    RunSeconds(1.2);
    ASSERT_EQ(CountOf<ExperienceDropComponent>(), 1);
    // Only the gems are merged at this count, so the coins still lie there. The drop that replaces
    // 150 gems of value 1 has a value of 120, not their sum.
    EXPECT_EQ(Filter<ExperienceDropComponent>(*Game).EntityAt(0).Get<ExperienceDropComponent>().Value, 120);
    EXPECT_EQ(CountOf<CoinDropComponent>(), 40);

    RunToTheNextCount();
    RunSeconds(1.2);
    EXPECT_EQ(CountOf<CoinDropComponent>(), 1);
    // With no next tier the rings are left alone, however many there are.
    EXPECT_EQ(CountOf<KeyDropComponent>(), 120);
}

TEST_F(Drops, AMergeEndsWithItsRun) {
    Globals<UpgradeDropsEvent>::Publish(*Game, {Kind("coins/coin").As<UpgradableDropData>()});
    // Half a second stops in the middle of a merge. Whatever is still pending must not lay its
    // drop into the new world.
    RunSeconds(0.5);
    RenewWorlds();
    RunSeconds(1);
    EXPECT_EQ(CountOf<DropItemComponent>(), 0);
}

// Every drop rolled from a container expires out of view, a champion's chest as much as the crowd's loot.
TEST_F(Drops, AChampionsChestIsLostOutOfViewLikeItsOtherLoot) {
    AddDamageEvent(NewEnemy("tormentor", {50, 0}), {.Damage = 1e5f});
    RunSeconds(1);
    ASSERT_EQ(CountOf<ChestDropComponent>(), 1);
    // Loot out of view lasts about 30 seconds: 29 after the kill the chest is still there, at 31
    // it is gone.
    RunSeconds(28);
    EXPECT_EQ(CountOf<ChestDropComponent>(), 1);
    RunSeconds(2);
    EXPECT_EQ(CountOf<ChestDropComponent>(), 0);
    EXPECT_EQ(CountOf<CoinDropComponent>(), 0);
}

TEST_F(Drops, ASpawnersDropLiesStillAndNeverExpires) {
    WriteContent(
        "altar",
        "{position: [50, 0], components: [DropSpawnerComponent: {availableDrops: [drops/keys/key], offset: [0, 1]}]}");
    Instantiate(LoadTemplate("altar"));
    // Laid by hand near the spawner's key, the coin shows that 31 seconds at this place do end an
    // ordinary drop.
    const Entity lost = Lay("coins/coin", {50, 0});
    RunSeconds(31);
    EXPECT_TRUE(lost.IsDead());
    EXPECT_THAT(PositionOf(Filter<KeyDropComponent>(*Game).EntityAt(0)), IsAt(50, 1));
}

} // namespace

} // namespace dravelund
