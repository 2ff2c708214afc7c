#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

#include <functional>

// Requests for effects: one-frame events, published to the game world.
namespace dravelund {

namespace engine {
class Sprite;
}
class EnemyData;

struct CreateQuestNavigationArrowEvent {
    Entity TargetEntity;
};

struct CreateQuestEnemyArrowPointingEvent {
    Entity TargetEntity;
    float TargetHeight = 0;
};

enum class EffectTypeEnum {
    Sign, // Over a head.
    OnGround
};

struct CreateCautionEffectEvent {
    EffectTypeEnum EffectType = EffectTypeEnum::Sign;
    Vec2 Position;
    float Lifetime = 0;
    float Scale = 0;
};

// Lays ghosts of the sprite behind a moving entity.
struct CreateTrailEvent {
    Entity TargetEntity;
    AssetRef<engine::Sprite> Sprite;
    float Duration = 0;
};

struct SpawnEnemyFromPortalEvent {
    AssetRef<dravelund::EnemyData> EnemyData;
    Vec2 Position;
    float PortalLifetime = 0;
    float SpawnEnemyDelay = 0;
    float ScaleDuration = 0;
    std::function<void(Entity)> SpawnCallback;
};

} // namespace dravelund
