/*
 * Drops projectiles from above in a running game world and checks where they are, whom they hurt
 * and when they go. The fixture writes its own content under the name test; each case loads from
 * it, creates a projectile, lets game time pass and reads the entity's components. The checks sit
 * shortly before and after the configured landing, so a changed duration or offset in the content
 * needs changed waits in the tests.
 */
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/weapons/ordnance.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/lifetime/lifetime_components.h"

#include <set>

namespace dravelund {
namespace {

using testing::ElementsAre;

class FallingProjectiles : public AbilityTest {
protected:
    FallingProjectiles() {
        // Names such as Shadow and Hurt in the controllers refer to children of the same template,
        // so both have to be renamed together. The four durations of rock add up to 1.2 seconds.
        // The two templates of rocks differ only in the sprite of Look, which tells a test which
        // one was copied.
        WriteContent("test", R"(
rock:
  type: FallingObjectProjectileData
  damage: 20
  templates:
    - components:
        - FallingObjectProjectileController:
            {landingDurationTime: 0.5, offset: [0, 6], dimInDuration: 0.2, aimDelay: 0.3, dimOutDuration: 0.2,
             shadowSpriteRenderer: Shadow, groundAimSpriteRenderer: Mark, fallingObject: Look, damageCollider: Hurt}
      children:
        Shadow: {components: [SpriteRenderer: {sprite: art/effects/vareroz/shadow}]}
        Mark: {components: [SpriteRenderer: {sprite: art/effects/caution_ground}]}
        Look: {components: [SpriteRenderer: {sprite: art/effects/decoy}]}
        Hurt: {components: [ColliderPack: {colliders: [{radius: 0.6, layer: ProjectileLayer}]}]}
dropper: {type: FallingObjectWeaponLogic, fallingObjectProjectileData: rock}
rocks:
  type: FallingObjectProjectileData
  templates:
    - components:
        - FallingObjectProjectileController:
            {shadowSpriteRenderer: Shadow, groundAimSpriteRenderer: Mark, fallingObject: Look, damageCollider: Hurt}
      children:
        Shadow: {components: [SpriteRenderer: {}]}
        Mark: {components: [SpriteRenderer: {}]}
        Look: {components: [SpriteRenderer: {sprite: art/effects/decoy}]}
        Hurt: {components: [ColliderPack: {colliders: [{radius: 0.6, layer: ProjectileLayer}]}]}
    - components:
        - FallingObjectProjectileController:
            {shadowSpriteRenderer: Shadow, groundAimSpriteRenderer: Mark, fallingObject: Look, damageCollider: Hurt}
      children:
        Shadow: {components: [SpriteRenderer: {}]}
        Mark: {components: [SpriteRenderer: {}]}
        Look: {components: [SpriteRenderer: {sprite: art/effects/caution_ground}]}
        Hurt: {components: [ColliderPack: {colliders: [{radius: 0.6, layer: ProjectileLayer}]}]}
missile:
  type: ProjectileData
  template:
    components:
      - FallingMissileProjectileController:
          {landingDurationTime: 0.8, offset: [1, 5], sheetAnimator: Look, shadowSpriteRenderer: Shadow}
    children:
      Shadow: {components: [SpriteRenderer: {sprite: art/effects/vareroz/shadow}]}
      Look: {components: [SpriteRenderer: {}, SheetAnimator: {animations: art/shots/mortar_shell, startAnimation: Idle}]}
)");
    }
};

TEST_F(FallingProjectiles, AFallingObjectIsAnnouncedFallsAndStaysWhereItLandedForGood) {
    auto& dropper = *Content::Load<FallingObjectWeaponLogic>("test/dropper");
    // A target that is already dead yields a null entity, not a projectile.
    const Entity gone = NewEnemyAt({});
    gone.Destroy();
    EXPECT_TRUE(dropper.ShootAndGetProjectileEntity(gone, {1, 1}).IsNull());

    // With its offset of 6 the rock comes down from y = 5, and the victim stands 0.5 to the side,
    // inside the collider's radius of 0.6.
    Hero.Set(PositionComponent({2, -1}));
    const Entity victim = NewEnemyAt({2.5f, -1});
    dropper.Execute(Hero, {});
    RunFrames(2);
    const Entity rock = Filter<ProjectileComponent>(*Game).Entities().at(0);
    EXPECT_FALSE(rock.Has<LifetimeComponent>());
    EXPECT_FALSE(rock.Has<VelocityComponent>());
    // After about 0.6 seconds the rock must still be more than 2 units up and harmless; after as
    // much again it has landed, and its damage of 20 takes the victim from 100 to 80.
    RunSeconds(0.6);
    EXPECT_GT(rock.Get<PositionComponent>().Position().y, 1);
    EXPECT_EQ(HealthOf(victim), 100);

    RunSeconds(0.6);
    EXPECT_THAT(rock.Get<PositionComponent>().Position(), IsAt(2, -1));
    EXPECT_EQ(HealthOf(victim), 80);
    RunSeconds(30);
    EXPECT_TRUE(rock.IsAlive());
    EXPECT_THAT(rock.Get<PositionComponent>().Position(), IsAt(2, -1));
}

TEST_F(FallingProjectiles, EachNewObjectOfThePoolCopiesOneOfTheLooksAtRandom) {
    const auto rocks = Content::Load<FallingObjectProjectileData>("test/rocks");
    std::set<std::string> looks;
    // If both looks are equally likely, 40 draws miss one of them about twice in 2^40 runs.
    // Nothing in the loop destroys a rock, so none is given back for reuse.
    for (int made = 0; made < 40; ++made) {
        const Entity rock = rocks->CreateProjectile(Hero, {}, {}, 1, 0);
        const GameObject& look = *rock.Get<RefComponent<Transform>>().Reference->GetObject().Find("Look");
        looks.insert(look.GetComponent<SpriteRenderer>()->GetSprite()->Address());
    }
    // The set sorts the addresses, so the expected order is alphabetical, whatever was drawn
    // first.
    EXPECT_THAT(looks, ElementsAre("art/effects/caution_ground", "art/effects/decoy"));
}

TEST_F(FallingProjectiles, AFallingMissileLandsOnTimeAndGoesWhenItsBurstHasPlayed) {
    // The setup callback fills this in while the projectile is being created, which has to happen
    // before the subscription below uses it.
    FallingMissileProjectileController* controller = nullptr;
    const Entity missile =
        Content::Load<ProjectileData>("test/missile")
            ->CreateProjectile<FallingMissileProjectileController>(
                Hero, [&](FallingMissileProjectileController& falling, Entity) { controller = &falling; }, {3, 3},
                {3, 3}, 1, 0);
    int landings = 0;
    controller->OnLand.Subscribe(controller, [&] { ++landings; });
    // At an even pace, a fall of 5 units in 0.8 seconds has 0.625 left after 0.7, so y would be
    // about 3.625, just above the 3.5 asked for.
    RunSeconds(0.7);
    EXPECT_EQ(landings, 0);
    EXPECT_GT(missile.Get<PositionComponent>().Position().y, 3.5f);
    RunSeconds(0.2);
    EXPECT_EQ(landings, 1);
    EXPECT_THAT(missile.Get<PositionComponent>().Position(), IsAt(3, 3));
    RunSeconds(0.8);
    EXPECT_TRUE(missile.IsDead());
    EXPECT_EQ(landings, 1);
}

} // namespace
} // namespace dravelund
