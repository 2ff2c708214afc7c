/*
 * For each dying entity with a spawn list, Run emits a splatter and publishes one delayed spawn
 * request per list entry. The enemies come later, through the callback that each request carries,
 * and FlyOut then moves and scales them.
 */
#include "gameplay/actors/spawn_on_death_system.h"

#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/movement.h"
#include "core/events/globals.h"
#include "engine/base/random.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/run_events.h"
#include "kit/vfx_data.h"

namespace dravelund {

void SpawnOnDeathSystem::Init() {
    _worlds = Injected<RunWorlds>();
    _splatter = Instantiate(Injected<VfxData>().SpawnOnDeathParticle());
}

void SpawnOnDeathSystem::Run() {
    for (auto [corpse, position, spawn] : _dying) {
        const Vec2 place = position.Position();
        // One particle system serves every corpse, so its place and colour are set anew before
        // each emission.
        _splatter->GetTransform().SetPosition(Vec3(place, 0));
        _splatter->Settings.StartColor = spawn.SplatterColor;
        _splatter->Emit(Emisson);
        // The callback runs after this loop is over, so it holds its own copies of the place and
        // the spawn data and checks that the system is still there.
        for (const SpawnOnDeathContainer& container : spawn.SpawnOnDeathEnemies)
            Globals<SpawnEnemyEvent>::PublishDelayed(_worlds->ScenarioWorld(),
                                                     {.EnemyData = container.SpawnOnDeathEnemy,
                                                      .Count = container.SpawnEnemyCount,
                                                      .SpawnPositions = {place},
                                                      .SpawnCallback = [self = Ref(this), place, spawn](Entity enemy) {
                                                          if (self) self->FlyOut(enemy, place, spawn);
                                                      }});
    }
}

void SpawnOnDeathSystem::FlyOut(Entity enemy, Vec2 corpse, const SpawnOnDeathComponent& spawn) {
    const Vec2 point = Random::InsideUnitCircle();
    // Scaling to length 1 puts every enemy at the full radius: a point (0.3, 0.4) has length 0.5
    // and gives (0.6, 0.8), which with a radius of 2 ends (1.2, 1.6) from the corpse. A point
    // almost at the centre has no usable direction, and dividing by its length could fail, so that
    // enemy stays on the corpse.
    const Vec2 direction = Length(point) > 0.00001f ? point / Length(point) : Vec2();
    AddMoveSplineComponent(enemy, {corpse, corpse + direction * spawn.SpawnRadius}, {0, spawn.AnimationTime});
    AddScaleSplineComponent(enemy, {0, enemy.Get<ScaleComponent>().DefaultScale}, {0, spawn.AnimationTime});
    // The same time goes to the flight, the growth and this routine, so the three stay in step.
    StartRoutine(AiUtils::DisableAiForScaleDuration(enemy, spawn.AnimationTime));
}

} // namespace dravelund
