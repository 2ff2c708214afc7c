/*
 * Turns hero and enemy assets into entities on the field by letting the asset build the entity and
 * then stamping its team, and builds background sprites as scene objects of their own.
 */
#include "gameplay/actors/mono_factory.h"

#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/player/player_components.h"

namespace dravelund {

// The tag and the team are set after CreateEntity returns, so start abilities and artefacts are
// equipped before either is set here.
Entity MonoFactory::CreatePlayer(HeroData& hero, const SkinData& skin, Vec2 position) {
    const Entity entity = hero.CreateEntity(skin, position);
    entity.Get<PlayerTag>();
    entity.Set(TeamComponent{TeamEnum::Ally});
    return entity;
}

Entity MonoFactory::CreateEnemy(EnemyData& enemy, Vec2 position) {
    const Entity entity = enemy.CreateEntity(position);
    entity.Set(TeamComponent{TeamEnum::Enemy});
    return entity;
}

// The sprite must be set, since its name is read first.
SpriteRenderer& MonoFactory::CreateBackgroundSprite(AssetRef<Sprite> sprite, Vec3 position) {
    GameObject& object = GameObject::Create(sprite->Name());
    object.SetLayer("Ground");
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetLayer(SortingLayer::Background);
    return renderer;
}

} // namespace dravelund
