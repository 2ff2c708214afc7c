/*
 * Plays combat effects through a running world and reads back what they left on entities,
 * materials, draw lists and pools. A test sets a component, publishes an event or creates content,
 * then has to run frames before it looks, since the systems act on the request as frames pass. The
 * tests share the fixture's hero, its Game and Scenario worlds and the Vfx data, from which many
 * expected values are taken so that tuning the data does not break them. Those that read the
 * hero's renderer, material or health call UseRealHero first. Filters are made once and asked
 * again later, because they follow the world as it changes.
 */
#include "support/vfx_test.h"

#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/events/globals.h"
#include "core/events/globals_invoker.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/drops/drop_data.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/world/quest_component.h"
#include "gameplay/feedback/navigation_arrows.h"
#include "kit/animation/animation_components.h"
#include "kit/camera/camera_controller.h"
#include "kit/color/color_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/quads/quad_components.h"
#include "kit/quads/quad_renderer.h"
#include "kit/quads/render_group.h"
#include "kit/vfx/effect_pools.h"
#include "kit/vfx_data.h"
#include "kit/view/orbiting_parts_view.h"
#include "kit/view/view_components.h"
#include "kit/view/view_events.h"
#include "shell/storage/providers/preferences_provider.h"
#include "ui/run/effects/arena_spawner_view.h"

namespace dravelund {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// The material is read in three states: just after a hit, well into the fading flash, and at rest,
// where its power is exactly 1. The second half repeats the hit under invincibility and expects
// the resting value throughout.
TEST_F(VfxTest, AHitFlashesItsTargetUnlessThatIsInvincible) {
    UseRealHero();
    const Material& material = Hero.Get<EmissiveRendererComponent>().Renderer->OwnMaterial();
    const HitFlash& flash = Vfx->HitFlash;
    AddDamageEvent(Hero, {.Damage = 1});
    RunFrames(2);
    const float struck = material.EmissionPower();
    // The bound lies halfway between the resting power of 1 and the flash's full power: a Power of
    // 5 would ask for more than 3. It leaves room for what has already faded in the two frames.
    EXPECT_GT(struck, 1 + (flash.Power - 1) / 2);
    // A hit during the flash starts it again from its full power.
    RunSeconds(flash.Duration * 0.6f);
    // The flash has to have weakened before the second hit, or the equality below would hold even
    // if that hit restarted nothing.
    EXPECT_LT(material.EmissionPower(), struck);
    AddDamageEvent(Hero, {.Damage = 1});
    RunFrames(2);
    // Exact equality is fair here because both readings are taken two frames after their hit.
    // Change one frame count and the other has to follow.
    EXPECT_EQ(material.EmissionPower(), struck);
    RunSeconds(flash.Duration + 0.1f);
    EXPECT_EQ(material.EmissionPower(), 1);

    // The event is delayed, so a frame has to pass for it to take hold before the damage comes.
    // Damage added in the same frame could still meet a vulnerable hero.
    Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(Hero, {0.5f});
    RunFrames();
    AddDamageEvent(Hero, {.Damage = 1});
    // One frame more than the hits above needed to show their flash, so a power of 1 means that
    // there was no flash and not that it was read too early.
    RunFrames(3);
    EXPECT_EQ(material.EmissionPower(), 1);
    EXPECT_EQ(material.Outline(), Vfx->InvincibilityOutlineColor());
    // It ends in the hero's own pale line, which is always there.
    RunSeconds(0.6);
    EXPECT_EQ(material.Outline(), Hero.Get<OutlineRendererComponent>().DefaultOutlineColor);
    // Together with the line above, this proves that the two outline colours differ. Were they the
    // same, the earlier check of the invincibility outline would say nothing.
    EXPECT_NE(material.Outline(), Vfx->InvincibilityOutlineColor());
}

// A pale figure has a flash of its own, so that it keeps its shading under steady fire; the rest take the run's.
TEST_F(VfxTest, APaleBossFlashesByItsOwnFlashAndTheCrowdByTheRuns) {
    // Makes a fresh enemy for each call, hits it once and returns its colour power two frames
    // later, so no flash from an earlier call can mix into the reading. The power is read from the
    // ColorComponent, not from a material as for the hero.
    const auto struck = [this](const char* enemy) {
        const Entity figure = MonoFactory::CreateEnemy(*Content::Load<EnemyData>(enemy), {3, 0});
        AddDamageEvent(figure, {.Damage = 1});
        RunFrames(2);
        return figure.Get<ColorComponent>().Power();
    };
    for (const char* pale : {"enemies/bosses/skeleton", "enemies/bosses/helicopter"}) {
        // This second figure is there just to read the flash that its data gives it. It stands at
        // (9, 9), away from the one that is struck at (3, 0).
        const auto* own =
            MonoFactory::CreateEnemy(*Content::Load<EnemyData>(pale), {9, 9}).TryGet<OwnHitFlashComponent>();
        ASSERT_TRUE(own) << pale;
        // The boss's own power has to be below the run's, or the next check could not tell which
        // of the two flashes was used.
        EXPECT_LT(own->Flash.Power, Vfx->HitFlash.Power) << pale;
        EXPECT_NEAR(struck(pale), own->Flash.Power, 0.15f) << pale;
    }
    EXPECT_GT(struck("enemies/demons/imp"), 1 + (Vfx->HitFlash.Power - 1) / 2);
}

// Standing on a boss, among the embers and plates that circle it, the hero is still found at a glance: its pale line
// and its figure are the last things drawn where it stands.
TEST_F(VfxTest, TheHeroAndItsOutlineAreDrawnOverItsOwnEffectsAndABoss) {
    UseRealHero();
    const Vec3 at(Hero.Get<PositionComponent>().Position(), 0);
    MonoFactory::CreateEnemy(*Content::Load<EnemyData>("enemies/bosses/arachnotron"), at);
    const auto rage = Instantiate(LoadTemplate<RageChargesView>("presentation/views/rage"));
    const auto plates = Instantiate(LoadTemplate<DarkMatrixShieldView>("abilities/dark_matrix/shield_view"));
    // The two views have different types, so the list names their common base to let one loop
    // place both on the hero.
    for (OrbitingPartsView* view : std::initializer_list<OrbitingPartsView*>{rage.Get(), plates.Get()})
        view->GetTransform().SetPosition(at);
    rage->HandleChargesCountChange(6);
    plates->HandleShieldChargesChange(6);
    // New parts start at or near the centre of their orbit, so they get half a second to spread
    // before the picture is taken.
    RunSeconds(0.5f);

    const SpriteRenderer& hero = *Hero.Get<RefComponent<SpriteRenderer>>().Reference;
    // The same area is drawn twice: into own by the hero's renderer alone, and into all by the
    // whole scene. The first list then serves to pick the hero's quads out of the second. No frame
    // may run between the two, or the hero could have changed and its quads would no longer match.
    DrawList own, all;
    own.Begin(Rect::Around(at, Vec2(40)));
    hero.Draw(own);
    own.Finish();
    all.Begin(Rect::Around(at, Vec2(40)));
    Drawable::DrawAll(all);
    all.Finish();
    // The lists are filled separately, so a quad is known as the hero's by equal values and not by
    // its address. Corner, texture area and glow together tell the outline's quads from the figure
    // and from other sprites.
    const auto isHeros = [&](const Quad& quad) {
        return std::ranges::any_of(own.Quads(), [&](const Quad& mine) {
            return mine.Corner == quad.Corner && mine.Uv == quad.Uv && mine.Glow == quad.Glow;
        });
    };
    const auto outlined = [](const Quad& quad) { return quad.Glow != Vec4(0); };
    // The eight glowing quads are the outline, and the figure itself has no glow. The count is
    // asserted because the walk below relies on this way of telling them apart.
    ASSERT_EQ(std::ranges::count_if(own.Quads(), outlined), 8);

    // Drawn in this order: after the hero's first outline, nothing but the hero itself covers its place.
    const Quad& figure = own.Quads().back();
    // Right and Up may point towards negative coordinates, as in a mirrored sprite, so the corners
    // are sorted first. With Corner (1, 0), Right (-2, 0) and Up (0, 2), the far corner is (-1, 2)
    // and the place runs from (-1, 0) to (1, 2).
    const Rect place = Rect::Between(glm::min(Vec2(figure.Corner), Vec2(figure.Corner + figure.Right + figure.Up)),
                                     glm::max(Vec2(figure.Corner), Vec2(figure.Corner + figure.Right + figure.Up)));
    bool outlineDrawn = false;
    int others = 0, othersAfter = 0;
    for (const DrawList::Batch& batch : all.Batches()) {
        // A mesh batch may come before the hero's outline but not after it. It is then skipped,
        // since the range below is taken from the quads.
        ASSERT_TRUE(batch.IsQuads || outlineDrawn == false) << "a mesh is drawn after the hero";
        if (!batch.IsQuads) continue;
        for (const Quad& quad : all.Quads().subspan(batch.First, batch.Count)) {
            const Vec2 far = Vec2(quad.Corner + quad.Right + quad.Up);
            const bool covers =
                Rect::Between(glm::min(Vec2(quad.Corner), far), glm::max(Vec2(quad.Corner), far)).Overlaps(place);
            // The hero's quads are sorted out first and never count as others, although they cover
            // the place too. Once its first outline quad is met, outlineDrawn stays true for the
            // rest of the walk.
            if (isHeros(quad)) {
                outlineDrawn |= outlined(quad);
            } else if (covers) {
                ++others;
                // The bool adds 1 once the outline has been drawn and 0 before, so othersAfter
                // counts just those covering quads that would hide the hero.
                othersAfter += outlineDrawn;
            }
        }
    }
    // If no quad had been recognised as the hero's, othersAfter would be 0 as well and the last
    // check would pass for nothing.
    EXPECT_TRUE(outlineDrawn);
    EXPECT_GT(others, 6); // the boss, embers and plates were all there to be drawn over
    EXPECT_EQ(othersAfter, 0);
}

// In the busiest moment the hero is found at a glance: it stands over the shots that fly from it, and the sprites of
// what is shot at it are drawn over the hero.
TEST_F(VfxTest, TheHeroStandsOverItsOwnShotsAndHostileShotsOverTheHero) {
    UseRealHero();
    const SpriteRenderer& hero = *Hero.Get<RefComponent<SpriteRenderer>>().Reference;
    // The layer decides first, and the sorting order counts just within one layer: layer 2 with
    // order 0 is above layer 1 with order 9. A tie in both is not above, so the hero's own shots
    // may tie with it while hostile ones must be strictly higher.
    const auto above = [&](const SpriteRenderer& look) {
        return look.Layer() != hero.Layer() ? look.Layer() > hero.Layer() : look.SortingOrder() > hero.SortingOrder();
    };
    // The renderers that one shot brings into the scene.
    const auto looks = [](const char* shot) {
        // The scene is listed before and after the shot is made, and what is new by address
        // belongs to the shot. This also finds renderers on child objects, which the shot's entity
        // need not refer to.
        const auto before = AllInScene<SpriteRenderer>();
        Content::Load<BaseProjectileData>(shot)->CreateEntity();
        std::vector<const SpriteRenderer*> added;
        for (const Ref<SpriteRenderer>& look : AllInScene<SpriteRenderer>())
            if (std::ranges::none_of(before, [&](const Ref<SpriteRenderer>& old) { return &*old == &*look; }))
                added.push_back(&*look);
        // A shot without renderers would let the loops below pass without checking anything, so an
        // empty list fails here.
        EXPECT_THAT(added, testing::Not(testing::IsEmpty())) << shot;
        return added;
    };
    for (const char* own : {"abilities/ice_lance/lance", "abilities/revolver/bullet", "abilities/shotgun/pellet"})
        for (const SpriteRenderer* look : looks(own))
            EXPECT_FALSE(above(*look)) << own;
    for (const char* hostile : {"abilities/enemy_attacks/glob", "abilities/enemy_attacks/eye",
                                "abilities/bosses/helicopter/bullet", "abilities/bosses/vagrant/rocket"})
        for (const SpriteRenderer* look : looks(hostile))
            EXPECT_TRUE(above(*look)) << hostile;
}

// Shots and loot that are drawn as quads belong to the effects group, whoever they fly at.
TEST_F(VfxTest, ShotsAndLootDrawnAsQuadsGoInTheEffectsGroup) {
    // The filter counts live entities with the tag. The helper below therefore compares the count
    // with the one just before, and what an earlier case left in the group does not matter as long
    // as it lives through the single frame.
    const Filter<EffectsRendererGroupTag> effects(*Game);
    const auto addsOneEffect = [&](const char* what, auto create) {
        const int before = effects.Count();
        create();
        RunFrames();
        EXPECT_EQ(effects.Count(), before + 1) << what;
    };
    const Entity imp = NewImp();
    for (const char* hostile : {"abilities/bosses/skeleton/bone", "events/events/blood_drop"})
        addsOneEffect(hostile,
                      [&] { Content::Load<BaseProjectileData>(hostile)->CreateProjectile(imp, {3, 0}, {0, 0}, 1, 0); });
    addsOneEffect("gem", [] { Content::Load<DropData>("drops/experience/gem")->TrySpawnDropAt({1, 1}, false, false); });
}

// A changed colour reaches what draws the entity within three frames, whether that is a sprite or a text.
TEST_F(VfxTest, AChangedColourReachesASpriteAndALabel) {
    // The two entities differ in the kind of renderer they refer to, so both ways from a
    // ColorComponent to something drawn are tried by the same change.
    const Ref sprite = GameObject::Create("Ghost").AddComponent<SpriteRenderer>();
    const Ref label = GameObject::Create("Tag", nullptr, FactoryOf<RectTransform>()).AddComponent<Label>();
    const Entity drawn = Game->NewEntity(), written = Game->NewEntity();
    drawn.Set(RefComponent<SpriteRenderer>{sprite});
    written.Set(RefComponent<Label>{label});
    for (const Entity entity : {drawn, written})
        entity.Get<ColorComponent>().SetColor(Color::Black);
    RunFrames(3);
    EXPECT_EQ(sprite->GetColor(), Color::Black);
    EXPECT_EQ(label->GetColor(), Color::Black);
    // The change mark has to be down again once the colour has reached the label.
    EXPECT_FALSE(written.Get<ColorComponent>().IsDirty);
}

// Three imps get overlapping effects of half a second: a partial freeze, a full one, and a full
// one with a burn on top. After that time colour and animation must both be back as they were,
// whichever effect had changed them.
TEST_F(VfxTest, FreezesAndBurnsTintForAsLongAsTheyLast) {
    const Entity chilled = NewImp(), frozen = NewImp(), burning = NewImp();
    // The second value separates the first two imps: at 0.5 the imp is tinted and its animation
    // runs on, at 1 the animation is paused.
    chilled.Set(FreezeEffectComponent{0.5f, 0.5f, 0.5f});
    frozen.Set(FreezeEffectComponent{0.5f, 1, 0.5f});
    burning.Set(FreezeEffectComponent{0.5f, 1, 0.5f});
    // The next burn damage is set far beyond this short run, so the burn shows as a tint without
    // hurting the imp.
    burning.Set(FireDotEffectComponent{{.LeftDuration = 0.5f, .NextDamageTime = 9}});
    RunFrames(2);
    EXPECT_EQ(chilled.Get<ColorComponent>().Color(), (Color{0.5f, 0.5f, 1, 1}));
    EXPECT_FALSE(chilled.Get<SheetAnimationComponent>().IsPaused);
    EXPECT_TRUE(frozen.Get<SheetAnimationComponent>().IsPaused);
    // The imp is frozen as well, so more red than blue means that the burn's tint prevails over
    // the freeze's.
    EXPECT_GT(burning.Get<ColorComponent>().Color().R, burning.Get<ColorComponent>().Color().B);

    RunSeconds(0.6);
    for (const Entity imp : {chilled, frozen, burning}) {
        EXPECT_EQ(imp.Get<ColorComponent>().Color(), Color::White);
        EXPECT_FALSE(imp.Get<SheetAnimationComponent>().IsPaused);
    }
}

// The same death is played with the corpse preference off and then on. Damage of 1000 is far more
// than an imp can take, so one event kills it.
TEST_F(VfxTest, TheDeadLeaveCorpsesThatSlideOnAndFade) {
    const Filter<CorpsesRendererGroupTag> corpses(*Game);
    Storage().Preferences().ShowCorpses.SetValue(false);
    AddDamageEvent(NewImp(), {.Damage = 1000});
    // The frames give the death time to play out, so that the empty filter means no corpse rather
    // than a corpse still to come.
    RunFrames(3);
    EXPECT_TRUE(corpses.IsEmpty());

    Storage().Preferences().ShowCorpses.SetValue(true);
    const Entity imp = NewImp({3, 1});
    imp.Get<DeathAnimationComponent>().CorpseLifetime = 7;
    // The push is given before the killing blow, so the corpse has to carry on a movement that
    // began in life. A force of 5 for 0.2 seconds comes to about 1 unit, which takes it from x 3
    // to near 4.
    imp.Set(GForceComponent{.Force = {5, 0}, .Duration = 0.2f});
    AddDamageEvent(imp, {.Damage = 1000});
    RunSeconds(1);
    ASSERT_EQ(corpses.Count(), 1);
    const Entity corpse = corpses.EntityAt(0);
    EXPECT_THAT(PositionOf(corpse).x, testing::AllOf(testing::Gt(3.5f), testing::Lt(4.5f)));
    // One second in, the corpse is darkened to half but still fully opaque: the fade has not
    // begun.
    EXPECT_EQ(corpse.Get<ColorComponent>().Color(), (Color{0.5f, 0.5f, 0.5f, 1}));
    RunSeconds(5);
    // About six of the seven seconds set above have gone by, and the corpse is half faded.
    EXPECT_NEAR(corpse.Get<ColorComponent>().Color().A, 0.5f, 0.05f);
}

// The hero is wounded and then healed, and the vignette has to follow the health left. With 100
// health, 75 damage leaves 25 and a vignette of 0.5; the heal of 25 brings it to 50, where the
// vignette is back at 0.
TEST_F(VfxTest, WoundsCloseTheVignetteAndOnlyHealsGlow) {
    UseRealHero();
    const Material& vignette = *Content::Load<Material>("presentation/camera/wounds");
    // A heal glow is found by its fading colour together with its limited lifetime. The wound
    // alone must leave this filter empty.
    const Filter<LerpColorComponent, LifetimeComponent> glows(*Game);
    const float full = Hero.Get<HealthComponent>().CurrentHealth;
    AddDamageEvent(Hero, {.Damage = full * 0.75f});
    RunFrames();
    EXPECT_FLOAT_EQ(vignette.GetFloat("_VignettePower"), 0.5f);
    EXPECT_TRUE(glows.IsEmpty());

    Hero.Set(ModifyHealthEvent{full / 4});
    RunFrames();
    EXPECT_FLOAT_EQ(vignette.GetFloat("_VignettePower"), 0);
    ASSERT_EQ(glows.Count(), 1);
    Material& glowLook = glows.EntityAt(0).Get<RefComponent<SpriteRenderer>>().Reference->OwnMaterial();
    EXPECT_TRUE(glowLook.Has("_EmissionPower"));
    EXPECT_FLOAT_EQ(glowLook.GetFloat("_EmissionPower"), 1) << "the glow's power comes from its colour alone";

    // No frame runs inside the loop, so no effect can end and go back to the pool. The 400
    // requests therefore pile up until the cap of 300 stops them with an error.
    EXPECT_THAT(ErrorOf([&] {
                    for (int i = 0; i < 400; ++i)
                        Vfx->HealEffectPool()->CreateEntity(Hero, {}, 1);
                }),
                HasSubstr("Reached pool cap at 300"));
}

// One arrow is followed through its whole life: aimed at a quest far outside the view, then at one
// on the very point it is aimed from, and at last gone when the quest is activated.
TEST_F(VfxTest, AnArrowKeepsToTheViewAndGoesWithItsQuest) {
    const Entity quest = Scenario->NewEntity();
    quest.Set(PositionComponent({100, -100}));
    Globals<CreateQuestNavigationArrowEvent>::Publish(*Game, {quest});
    // A request for an entity that does not exist must be passed over, which is why a single arrow
    // is expected below.
    Globals<CreateQuestNavigationArrowEvent>::Publish(*Game, {Entity()});
    RunSeconds(3);
    const Filter<NavigationArrowComponent> arrows(*Game);
    ASSERT_EQ(arrows.Count(), 1);
    const Entity arrow = arrows.EntityAt(0);
    // Towards the view's corner from the point above the hero's feet that it is aimed from, and as near the corner as
    // the lens, which draws what lies near the edges further out, leaves it drawn whole on the screen.
    const Vec2 corner(View->RightTop().x - 0.5f, View->LeftBottom().y + 0.5f), aimedFrom(0, 0.4f);
    const Vec2 way = PositionOf(arrow) - aimedFrom, toCorner = corner - aimedFrom;
    // The cross product is the length of toCorner times the arrow's distance from the line to the
    // corner. Scaling the tolerance by that length allows a distance of 0.01 units whatever the
    // size of the view.
    EXPECT_NEAR(way.x * toCorner.y - way.y * toCorner.x, 0, 0.01f * Length(toCorner));
    EXPECT_LE(Length(way), Length(toCorner) + 0.01f);
    EXPECT_GT(Length(way), Length(toCorner) / 2) << "it keeps to the edge of the view";
    const Rect drawn = View->DrawnOnScreen(Rect::Around(PositionOf(arrow), Vec2(1)));
    EXPECT_TRUE(drawn.X >= 0 && drawn.Y >= 0 && drawn.Max().x <= Screen::Size().x && drawn.Max().y <= Screen::Size().y);
    const float angle = arrow.Get<RotationComponent>().RadAngle();
    // The quest lies at about (100, -100.4) from the aiming point, a direction of -0.787. The
    // arrow's angle is a quarter turn ahead of its direction, so it comes to about 0.783, within
    // 0.01 of Pi / 4.
    EXPECT_NEAR(angle, Pi / 4, 0.01f);

    // On the very point that it is aimed from, there is no direction.
    quest.Set(PositionComponent({0, 0.4f}));
    RunSeconds(3);
    EXPECT_THAT(PositionOf(arrow), IsAt(0, 0.4f));
    // With a direction of length zero the last angle has to be kept exactly, so the comparison has
    // no tolerance.
    EXPECT_EQ(arrow.Get<RotationComponent>().RadAngle(), angle);

    quest.Get<QuestComponent>().ActivateQuest();
    RunFrames();
    EXPECT_TRUE(arrow.IsDead());
    quest.Get<QuestComponent>().StopQuest();
}

// Two targets start at the same point with the same request, and one of them moves. The ghosts
// found must then be the runner's alone.
TEST_F(VfxTest, OnlyAMovingTargetLaysGhosts) {
    const Filter<RefComponent<SpriteRenderer>, LifetimeComponent> ghosts(*Game);
    const auto sprite = Content::Load<Sprite>("art/enemies/imp");
    const Entity runner = NewEntityAt({}), stander = NewEntityAt({});
    runner.Set(VelocityComponent{{-5, 0}});
    runner.Get<FacingDirectionComponent>().SetFacingDirection(runner, FacingDirection::Left);
    // The trail lasts two and a half intervals, which gives three ghosts: one at the start and one
    // after each of the two full intervals.
    for (const Entity target : {runner, stander})
        Globals<CreateTrailEvent>::Publish(*Game, {target, sprite, Vfx->TrailEffectPool()->TrailRate() * 2.5f});
    // Four intervals go past the trail's end, so a trail that did not stop would show as a fourth
    // ghost.
    RunSeconds(Vfx->TrailEffectPool()->TrailRate() * 4);

    ASSERT_EQ(ghosts.Count(), 3);
    // The runner moves towards negative x, so the ghost laid last lies further left than the
    // first.
    EXPECT_LT(PositionOf(ghosts.EntityAt(2)).x, PositionOf(ghosts.EntityAt(0)).x);
    EXPECT_TRUE(ghosts.EntityAt(0).Get<RefComponent<SpriteRenderer>>().Reference->FlipX());
}

// The portal's request passes through the Scenario world before an enemy exists. The test plays
// the scenario's part itself: it runs the invoker, waits for the request, makes the imp and hands
// it to the request's callback, which starts the growth.
TEST_F(VfxTest, APortalAsksForItsEnemyLaterAndGrowsIt) {
    float scaleSeenByCallback = 0;
    const auto callback = [&](Entity enemy) { scaleSeenByCallback = enemy.Get<ScaleComponent>().Scale(); };
    Globals<SpawnEnemyFromPortalEvent>::Publish(*Game, {nullptr, {4, 2}, 1.5f, 0.64f, 0.8f, callback});
    SystemList scenario(*Scenario);
    scenario.Add<GlobalsInvoker>().Init();
    const Filter<SpawnEnemyEvent> requests(*Scenario);

    // The comma runs the scenario once per check before the filter is asked. The delay of 0.64
    // seconds is about 38 frames at 60 a second, within the tolerance around 40.
    EXPECT_NEAR(RunUntil([&] { return scenario.Run(), !requests.IsEmpty(); }), 40, 2);
    ASSERT_THAT(AllInScene<ArenaSpawnerView>(), SizeIs(1));
    EXPECT_THAT(AllInScene<ArenaSpawnerView>()[0]->GetTransform().Position2D(), IsAt(4, 2));

    const SpawnEnemyEvent& request = requests.EntityAt(0).Get<SpawnEnemyEvent>();
    const Entity imp = NewImp(request.SpawnPositions.at(0));
    const ScaleComponent& scale = imp.Get<ScaleComponent>();
    request.SpawnCallback(imp);
    // The portal's requester is called while the imp still has its full default scale, before the
    // growth shrinks it. A callback that reads or stores the scale thus gets the true one.
    EXPECT_EQ(scaleSeenByCallback, scale.DefaultScale);
    RunSeconds(0.4);
    // The growth takes 0.8 seconds, so after 0.4 the imp has half its scale. The further 0.5 below
    // goes past the end, where the scale must be exact.
    EXPECT_NEAR(scale.Scale(), scale.DefaultScale / 2, 0.05f);
    RunSeconds(0.5);
    EXPECT_EQ(scale.Scale(), scale.DefaultScale);
}

TEST_F(VfxTest, EffectsLeaveNothingBehindAndAUsedPortalOpensAgain) {
    const auto sprite = Content::Load<Sprite>("art/enemies/imp");
    const auto shown = [] { return AllInScene<Drawable>().size(); };
    UseRealHero();
    // Counted after the hero's view has been made, so that it belongs to the state of rest that
    // each round has to return to.
    const std::size_t shownAtRest = shown();
    const Entity runner = NewEntityAt({});
    runner.Set(VelocityComponent{{0.1f, 0}});

    // More rounds than the pool has portals.
    for (int round = 0; round < 6; ++round) {
        Hero.Set(ModifyHealthEvent{1});
        Hero.Set(CreateAimEvent{1});
        Globals<CreateTrailEvent>::Publish(*Game, {runner, sprite, 0.3f});
        Globals<CreateCautionEffectEvent>::Publish(*Game, {EffectTypeEnum::OnGround, {}, 1, 1});
        Globals<SpawnEnemyFromPortalEvent>::Publish(*Game, {.PortalLifetime = 1.5f});
        RunSeconds(0.5);
        // From the second round on a portal may be one used before, so the opening sprite shows
        // that its animation started over and did not stay at its last frame.
        EXPECT_THAT(AllInScene<ArenaSpawnerView>().at(0)->GetComponent<SpriteRenderer>()->GetSprite()->Address(),
                    HasSubstr("Open"));
        // With the half second above this makes 1.7 seconds, past the portal's lifetime of 1.5 and
        // the shorter times of the others. One drawable left behind by any of them would break the
        // count.
        RunSeconds(1.2);
        EXPECT_EQ(shown(), shownAtRest);
    }
}

// A blast and a blizzard zone stand where they are put: their entities only time them and give their objects back.
Transform& PooledObjectOf(Entity effect) {
    // The cast is to a reference, so an effect from another kind of pool throws here instead of
    // giving a null.
    return dynamic_cast<const PoolGameObject&>(*effect.Get<RefComponent<IPoolObject>>().Reference)
        .GameObject->GetTransform();
}

TEST_F(VfxTest, ABlastIsTurnedTheWayItLooksAndStaysWhereItWasPut) {
    WriteContent(
        "blast",
        "{type: BlastEffectData, template: {components: [SpriteRenderer: {sprite: art/effects/vareroz/muzzle}]}}");
    BlastEffectData& blast = *Content::Load<BlastEffectData>("blast");
    // Angles count from straight up: a look to the right gives -Pi / 2, and one up and to the left
    // gives Pi / 4. A look straight down leaves the angle at 0.
    for (const auto& [look, angle] : {std::pair{Vec2(1, 0), -Pi / 2}, {{-1, 1}, Pi / 4}, {{0, -1}, 0.f}}) {
        const Entity effect = blast.CreateEffect({1, 2}, look);
        RunFrames();
        // Without a position or a transform reference on the entity, nothing ties the object to
        // the entity's movement, and it stays where it was put.
        EXPECT_FALSE(effect.Has<PositionComponent>() || effect.Has<RefComponent<Transform>>());
        EXPECT_NEAR(PooledObjectOf(effect).Angle(), angle, 1e-3);
        // The height is written to z as well as y, so (1, 2) becomes (1, 2, 2).
        EXPECT_EQ(PooledObjectOf(effect).Position(), Vec3(1, 2, 2));
    }
}

TEST_F(VfxTest, ABlizzardZoneStandsWhereItWasPutForItsTimeAtItsSize) {
    WriteContent("zone", "{type: BlizzardZoneEffectData, template: {scale: 0.5, components: [SpriteRenderer: "
                         "{sprite: art/effects/vareroz/muzzle}]}}");
    const Entity zone = Content::Load<BlizzardZoneEffectData>("zone")->CreateEffect({3, 4}, 0.5f, 2);
    RunFrames();
    EXPECT_FALSE(zone.Has<PositionComponent>() || zone.Has<RefComponent<Transform>>());
    // Taken while the zone lives, because the way to the object goes through the zone's entity.
    // The object itself stays in the pool, so it can still be read after the zone has died.
    const Transform& object = PooledObjectOf(zone);
    EXPECT_EQ(object.Position(), Vec3(3, 4, 4));
    // The requested size of 2 multiplies the template's scale of 0.5, which gives 1; it does not
    // replace it.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    RunSeconds(0.6f);
    EXPECT_TRUE(zone.IsDead());
    EXPECT_FALSE(object.GetObject().ActiveSelf()) << "back in its pool";
}

} // namespace
} // namespace dravelund
