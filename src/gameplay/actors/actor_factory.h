#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"

namespace dravelund {

class EnemyData;
class HeroData;
class SkinData;

// The way to put a character on the field: made by its asset, placed, and given its team.
class ActorFactory {
public:
    // The caller registers it with the WorldProvider.
    static Entity CreatePlayer(HeroData& hero, const SkinData& skin, Vec2 position);
    static Entity CreateEnemy(EnemyData& enemy, Vec2 position);
};

} // namespace dravelund
