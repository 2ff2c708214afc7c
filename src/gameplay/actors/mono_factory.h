#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

namespace dravelund {

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine
class EnemyData;
class HeroData;
class SkinData;

// The way to put a character on the field: made by its asset, placed, and given its team; and the ground under it.
class MonoFactory {
public:
    // The caller registers it with the WorldProvider.
    static Entity CreatePlayer(HeroData& hero, const SkinData& skin, Vec2 position);
    static Entity CreateEnemy(EnemyData& enemy, Vec2 position);

    // A new object named after the sprite, on the Ground layer, showing it behind everything else.
    static SpriteRenderer& CreateBackgroundSprite(AssetRef<Sprite> sprite, Vec3 position);
    static SpriteRenderer& CreateWorldCell(AssetRef<Sprite> sprite, Vec3 position) {
        return CreateBackgroundSprite(sprite, position);
    }
};

} // namespace dravelund
