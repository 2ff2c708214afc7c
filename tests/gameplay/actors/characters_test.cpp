/*
 * Makes heroes and enemies from content and checks that the entities carry the numbers, tags,
 * views and brains their assets call for. Much of it concerns what is shared and what is not:
 * views return to a pool, assets can change after an entity was made, and enemies of one asset
 * still get separate brains. Other tests follow characters through death or destruction to check
 * the counter and the music events. The enemies that NewImp writes are addressed as imp1, imp2 and
 * so on, which is how later lines load the same asset again.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/heat_maps/heat_map_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/abilities/evasion/evasion_effect.h"
#include "gameplay/actors/ai/ai_brain.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/health/health_components.h"
#include "kit/animation/animation_components.h"
#include "kit/audio/music_clip.h"
#include "kit/view/view_components.h"
#include "kit/view/view_events.h"
#include "support/actors_test.h"
#include "support/test_languages.h"

namespace dravelund {
namespace {

using namespace testing;
using Characters = ActorsTest;

TEST_F(Characters, EveryHeroSpawnsWithItsOwnNumbersAndFigure) {
    for (const AssetRef<HeroData> data : Content::Load<HeroesRegistry>("heroes/registry/heroes")->Heroes()) {
        // Names the hero in any failure below, since the same checks run for the whole registry.
        SCOPED_TRACE(data->CharacterId());
        const Entity hero = NewHero(data->CharacterId(), {2, 3});
        EXPECT_EQ(HealthOf(hero), data->MaxHealth());
        EXPECT_EQ(hero.Get<SpeedComponent>().GetClampedValue(), data->MovementSpeed());
        // Damage is a percentage on a base of 100: an asset with a bonus of 15 would give 115.
        EXPECT_EQ(hero.Get<ColdDamageComponent>().GetClampedValue(), 100 + data->ColdDamage());
        EXPECT_EQ(hero.Get<FireDamageComponent>().GetClampedValue(), 100 + data->FireDamage());
        EXPECT_EQ(hero.Get<EvasionEffectComponent>().DefaultRadius, 0.3f);
        EXPECT_EQ(hero.Get<CharacterAnimatorComponent>().Animations, data->Animations());
        EXPECT_TRUE(HasDashCharge(hero));
        EXPECT_TRUE(hero.Has<CreateHealthBarEvent>());
        EXPECT_THAT(hero.Get<RefComponent<SpriteRenderer>>().Reference->GetTransform().Position2D(), IsAt(2, 3));
    }
}

TEST_F(Characters, AViewGoesBackToItsPoolAndIsUsedAgain) {
    // Taken before the hero is destroyed, to be compared later with the view the next hero
    // receives.
    const Ref<SpriteRenderer> view = Hero.Get<RefComponent<SpriteRenderer>>().Reference;
    Globals<DestroyEntityEvent>::Publish(Hero);
    RunFrames();
    EXPECT_FALSE(view->IsActiveAndEnabled());
    // With the hero gone, a new enemy has nobody to target. It must not take the freed view
    // either, because the next hero is expected to get that one.
    EXPECT_FALSE(NewEnemy("enemies/demons/imp", {}).Has<AiTargetComponent>());
    EXPECT_EQ(NewHero("orphan").Get<RefComponent<SpriteRenderer>>().Reference, view);
    EXPECT_TRUE(view->IsActiveAndEnabled());
}

TEST_F(Characters, RankScaleAndSpaceShapeAnEnemy) {
    const Entity boss = NewImp("actorType: Boss, movementType: Air, scale: 2, height: 1.5, healthBar: true, "
                               "healthBarYOffset: 1, overrideCorpseLifetime: false",
                               {5, 0});
    EXPECT_TRUE(boss.Has<BossTag>() && boss.Has<IgnoreKillChanceTag>() && boss.Has<AirHeatMapEntityTag>());
    EXPECT_FALSE(boss.Has<SwitchColliderOverTimeComponent>() || boss.Has<GroundHeatMapEntityTag>());
    // The authored height of 1.5 times the scale of 2.
    EXPECT_EQ(boss.Get<HeightComponent>().Height, 3);
    EXPECT_THAT(boss.Get<CreateHealthBarEvent>(), FieldsAre(2, 0.75f, 0.5f, _));
    EXPECT_EQ(boss.Get<DeathAnimationComponent>().CorpseLifetime, 7);

    std::set<int> phases;
    // A frame passes between births, so three imps in a row start at three different switch
    // indices. The set sorts them, so the test holds whichever index comes first: 2, 0, 1 passes
    // as well as 0, 1, 2.
    for (int frame = 0; frame < 3; ++frame, RunFrames())
        phases.insert(NewEnemy("enemies/demons/imp", {5, 0}).Get<SwitchColliderOverTimeComponent>().CurrentSwitchIdx);
    EXPECT_THAT(phases, ElementsAre(0, 1, 2));
}

TEST_F(Characters, ANewMaximumHealthOfAnAssetHoldsForWhatItMakesAfterwards) {
    const Entity before = NewImp("maxHealth: 10", {});
    // Changes the loaded asset behind the first imp. That imp has its own health and maximum since
    // birth and keeps 10; only the one made afterwards starts with 40.
    Content::Load<EnemyData>("imp1")->SetMexHealth(40);
    const Entity after = NewEnemy("imp1", {});
    EXPECT_EQ(HealthOf(before), 10);
    EXPECT_EQ(before.Get<MaxHealthComponent>().GetClampedValue(), 10);
    EXPECT_EQ(HealthOf(after), 40);
    EXPECT_EQ(after.Get<MaxHealthComponent>().GetClampedValue(), 40);
}

TEST_F(Characters, ANameWhoseTextIsEmptyIsThePlainName) {
    WriteContent("text/en/names", "{t.blank: '', t.imp: Imp}");
    TestLanguages languages;
    // The texts have to be loaded before a name is asked for, or the t.imp case would have nothing
    // to find.
    Await(languages.Initialize());
    int imp = 0;
    // Three cases: a key whose text is empty, a key with a text, and a YAML null, which is no key
    // at all. Only the second replaces the plain name.
    for (const auto& [key, name] : {std::pair{"t.blank", "Nobody"}, {"t.imp", "Imp"}, {"~", "Nobody"}}) {
        NewImp(std::string("nameKey: ") + key + ", characterName: Nobody", {});
        // Counts along with NewImp, which numbers its assets from imp1.
        EXPECT_EQ(Content::Load<EnemyData>("imp" + std::to_string(++imp))->CharacterName(), name) << key;
    }
}

TEST_F(Characters, TheCounterFollowsBirthsAndDeathsAndNothingElse) {
    CharacterCounter& counter = CharacterCounter::GetInstance();
    std::vector<int> totals;
    // The hero is already counted by now, so the first total heard is 2, not 1.
    counter.OnTotalCountChange.Subscribe(this, [&](int total) { totals.push_back(total); });

    const Entity imp = NewEnemy("enemies/demons/imp", {9, 0});
    NewEnemy("enemies/demons/imp", {9, 2});
    // An enemy that fails while being made must leave the count alone, so no total is recorded for
    // it.
    EXPECT_THAT(ErrorOf([&] { NewImp("ai: ~", {}); }), HasSubstr("AI State Machine is missing on imp1"));
    AddDamageEvent(imp, {.Damage = 1000});
    RunFrames(3);
    EXPECT_EQ(counter.CountOf(*Content::Load<EnemyData>("enemies/demons/imp")), 1);

    // The hero's death is published twice, but only the first may count.
    for (int death = 0; death < 2; ++death, RunFrames())
        Globals<DeathEvent>::Publish(Hero);
    // First imp 2, second imp 3, the killed imp 2, the hero 1. The failed imp and the repeated
    // death add no entry, and the 1 left over is the second imp.
    EXPECT_THAT(totals, ElementsAre(2, 3, 2, 1));
}

TEST_F(Characters, ABossStartsItsMusicAndStopsIt) {
    // Both filters are set up before the boss exists and are read again after each step, so a stop
    // that came too early would show.
    const Filter<PlayMusicEvent> started(*Game);
    const Filter<DisableMusicEvent> stopped(*Game);
    const Entity boss =
        NewImp("playMusicOnCreate: true, disableMusicOnDestroy: true, musicClip: {type: MusicClipSo}", {});
    RunFrames();
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(stopped.Count(), 0);
    Globals<DestroyEntityEvent>::Publish(boss);
    RunFrames(2);
    EXPECT_EQ(stopped.Count(), 1);
}

// Records where its enemy stood when the states were set up, which shows whether the position was
// already in place by then.
struct WitnessBrain : BaseAiBrain {
    void SetupStates(Entity entity) override { StoodAt = entity.Get<PositionComponent>().Position(); }

    Vec2 StoodAt;
};

TEST_F(Characters, EachEnemyHasItsOwnBrainWhichFindsItInPlace) {
    Types::Add<WitnessBrain>();
    const Entity first = NewImp("ai: {type: WitnessBrain}", {4, 5});
    // Made from the same asset as the first. With a shared brain, this second setup would
    // overwrite the recorded (4, 5) with (6, 7), and the check on the first would fail.
    const Entity second = NewEnemy("imp1", {6, 7});
    EXPECT_THAT(dynamic_cast<WitnessBrain&>(*first.Get<AiBrainComponent>().Brain).StoodAt, IsAt(4, 5));
    EXPECT_THAT(dynamic_cast<WitnessBrain&>(*second.Get<AiBrainComponent>().Brain).StoodAt, IsAt(6, 7));
}

TEST_F(Characters, SkinsAreFoundByHeroAndById) {
    // The twin takes everything from the orphan hero, its id included, but is a separate asset
    // that the dictionary does not list.
    WriteContent("wardrobe", R"(
red: {type: SkinData, skinId: red, animations: art/heroes/blot}
twin: {like: heroes/orphan/hero}
skins:
  type: CharactersSkinRegistry
  skinsDictionary: {heroes/orphan/hero: {defaultSkin: heroes/orphan/defaultSkin, skins: [red]}}
)");
    const auto skins = Content::Load<CharactersSkinRegistry>("wardrobe/skins");
    const auto red = skins->GetSkin("red");
    // The default skin is not among the available ones; it is reached through its own id or
    // through the hero.
    EXPECT_THAT(skins->GetAvailableSkins("orphan"), ElementsAre(red));
    EXPECT_FALSE(skins->IsDefaultSkin(*red));
    EXPECT_TRUE(skins->IsDefaultSkin(*skins->GetSkin("orphan_default")));
    EXPECT_FALSE(skins->GetDefaultSkin("nobody"));
    // Taking the errors also clears them, so the later check sees only those caused by the twin.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Default Skins Not Found: nobody")));

    // By asset the registry knows only the hero it lists, not another of the same id.
    EXPECT_EQ(skins->GetDefaultSkin(*Content::Load<HeroData>("heroes/orphan/hero")), skins->GetSkin("orphan_default"));
    const auto twin = Content::Load<HeroData>("wardrobe/twin");
    // The errors name the id orphan, though that id is known: here the asset itself is the key.
    EXPECT_FALSE(skins->GetDefaultSkin(*twin));
    EXPECT_THAT(skins->GetAvailableSkins(*twin), IsEmpty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Default Skins Not Found: orphan"), HasSubstr("Skins Not Found: orphan")));

    const Entity hero = MonoFactory::CreatePlayer(*Content::Load<HeroData>("heroes/orphan/hero"), *red, {});
    // The skin's animations take the place of those in the hero's data.
    EXPECT_EQ(hero.Get<CharacterAnimatorComponent>().Animations, red->Animations());
}

TEST_F(Characters, AWorldCellIsABackgroundSpriteOnTheGround) {
    const auto sprite = Content::Load<Sprite>("art/effects/decoy");
    // Both factory calls must give the same result, so one set of checks covers the two.
    for (SpriteRenderer* ground :
         {&MonoFactory::CreateBackgroundSprite(sprite, {1, 2, 3}), &MonoFactory::CreateWorldCell(sprite, {1, 2, 3})}) {
        EXPECT_EQ(ground->GetObject().Name(), sprite->Name());
        EXPECT_EQ(ground->GetObject().Layer(), "Ground");
        EXPECT_EQ(ground->GetTransform().Position(), Vec3(1, 2, 3));
        EXPECT_EQ(ground->GetSprite(), sprite);
        // The object's layer and the renderer's sorting layer are separate settings; the first is
        // Ground, the second Background.
        EXPECT_EQ(ground->Layer(), SortingLayer::Background);
    }
}

} // namespace
} // namespace dravelund
