/*
 * Has the character's asset build the entity, then sets its team, so the team is there when the
 * caller receives the entity but not yet while the asset is building it.
 */
#include "gameplay/actors/actor_factory.h"

#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/player/player_components.h"

namespace dravelund {

Entity ActorFactory::CreatePlayer(HeroData& hero, const SkinData& skin, Vec2 position) {
    const Entity entity = hero.CreateEntity(skin, position);
    // Called to put the tag on; the result is not needed.
    entity.Get<PlayerTag>();
    entity.Set(TeamComponent{TeamEnum::Ally});
    return entity;
}

Entity ActorFactory::CreateEnemy(EnemyData& enemy, Vec2 position) {
    const Entity entity = enemy.CreateEntity(position);
    entity.Set(TeamComponent{TeamEnum::Enemy});
    return entity;
}

} // namespace dravelund
