/*
 * Instantiates scene templates of a moving skull and a wall arena, then checks how they react to a
 * pause, to the hero's position and to being destroyed. The fixture writes the templates; each
 * test lets frames pass and reads either positions and sizes or the set of active border pieces.
 * The ring is built over several frames, so the tests wait before they count.
 */
#include "core/ecs/transforms/transform_components.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/actors/flash_wall_arena.h"
#include "gameplay/actors/scene_actors.h"
#include "gameplay/combat/player/player_components.h"
#include "support/actors_test.h"

namespace dravelund {
namespace {

using namespace testing;

class SceneActors : public ActorsTest {
protected:
    SceneActors() {
        WriteContent("scene_actors", R"(
skull:
  components:
    - GameEntity
    - TransformComponentProvider
    - SpriteRenderer: {sprite: art/enemies/imp}
    - ColliderPack: {colliders: [{radius: 0.4, layer: ProjectileLayer}]}
    - FlameSkullController:
        {gameEntity: ., explosionCollider: ., spriteRenderer: ., stage1MoveAnimation: $boom,
         stage1TransitionAnimation: $boom, stage2MoveAnimation: $boom, stage2TransitionAnimation: $boom,
         stage3MoveAnimation: $boom, deathAnimation: $boom, explosionAnimation: $boom}
  params: {boom: art/effects/explosion/Explosion}
piece:
  components:
    - ArenaBorderEntity: {animator: .}
    - RenderQuadComponentProvider
    - RenderQuadSheetAnimator:
        {animations: {Show: $boom, Idle: $boom, Hide: $boom}, startAnimation: Idle}
  params: {boom: art/effects/explosion/Explosion}
arena:
  components: [FlashWallArena: {borderTemplate: piece, arenaSettings: {startSize: 15, targetSize: 13, shrinkSpeed: 1}}]
lone_arena:
  components: [GameEntity, FlashWallArena: {appearOnStart: true, borderTemplate: piece}]
)");
    }

    // Searches the whole active scene and keeps only pieces active in the hierarchy, so hidden
    // ones still in the scene don't count.
    static std::vector<Ref<ArenaBorderEntity>> StandingPieces() {
        std::vector<Ref<ArenaBorderEntity>> standing;
        for (const Ref<ArenaBorderEntity>& piece : Scenes::Active().Root().GetComponentsInChildren<ArenaBorderEntity>())
            if (piece->GetObject().ActiveInHierarchy()) standing.push_back(piece);
        return standing;
    }
};

TEST_F(SceneActors, AFlameSkullStandsStillWhileTheGameIsPaused) {
    Hero.Get<PositionComponent>().SetPosition({8, 0});
    const Ref<FlameSkullController> skull = Instantiate(LoadTemplate<FlameSkullController>("scene_actors/skull"));
    RunSeconds(0.5);
    ASSERT_TRUE(skull->Entity().IsAlive());
    Clock->PauseGame();
    // The reference position is read after the pause has had a frame to take hold, so a last step
    // taken as the clock stops can't be mistaken for movement.
    RunFrames();
    const Vec2 before = PositionOf(skull->Entity());
    RunSeconds(2);
    EXPECT_THAT(PositionOf(skull->Entity()), IsAt(before.x, before.y));
    Clock->UnpauseGame();
    RunSeconds(0.3);
    EXPECT_GT(Length(PositionOf(skull->Entity()) - before), 0.2f);
}

TEST_F(SceneActors, TheArenaRingHasFourPiecesPerUnitOfSideAndShrinksOnlyWithTheHeroNearTheMiddle) {
    const Ref<FlashWallArena> arena = Instantiate(LoadTemplate<FlashWallArena>("scene_actors/arena"));
    Hero.Get<PositionComponent>().SetPosition({5, 0});
    arena->Appear(Hero);
    RunFrames(8);
    // Four sides of 15 pieces make 60, and the hero's area is centred on the origin, from -7.5 to
    // 7.5.
    EXPECT_THAT(StandingPieces(), SizeIs(60));
    EXPECT_THAT(Hero.Get<InsideAreaTeleportationComponent>().AreaRect, Eq(Rect{-7.5f, -7.5f, 15, 15}));

    RunSeconds(2);
    EXPECT_EQ(arena->CurrentSize(), 15); // The hero is more than four units out.
    Hero.Get<PositionComponent>().SetPosition({3.5f, 0});
    // A few frames already give exactly 14, so the size goes down in whole units and not by a
    // fraction per frame.
    RunFrames(3);
    EXPECT_EQ(arena->CurrentSize(), 14);
}

TEST_F(SceneActors, AnArenaThatAppearsOnItsOwnRingsInTheHeroOfItsWorld) {
    // This template has no settings and the test doesn't call Appear; the defaults must still give
    // a ring of 15 a side.
    const Ref<FlashWallArena> arena = Instantiate(LoadTemplate<FlashWallArena>("scene_actors/lone_arena"));
    RunFrames(8);
    EXPECT_THAT(StandingPieces(), SizeIs(60));
    EXPECT_THAT(Hero.Get<InsideAreaTeleportationComponent>().AreaRect, Eq(Rect{-7.5f, -7.5f, 15, 15}));
    arena->DestroyArena();
    EXPECT_FALSE(Hero.Has<InsideAreaTeleportationComponent>());
}

TEST_F(SceneActors, AnArenaDestroyedWhileItsRingIsBeingPlacedLeavesNoPieceStanding) {
    const Ref<FlashWallArena> arena = Instantiate(LoadTemplate<FlashWallArena>("scene_actors/arena"));
    arena->Appear(Hero);
    // Two frames stop in the middle of the placing. The long wait after DestroyArena gives any
    // placing still pending the time to show up as a standing piece.
    RunFrames(2);
    arena->DestroyArena();
    EXPECT_FALSE(Hero.Has<InsideAreaTeleportationComponent>());
    RunSeconds(2);
    EXPECT_THAT(StandingPieces(), IsEmpty());
}

} // namespace
} // namespace dravelund
