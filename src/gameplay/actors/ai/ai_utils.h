#pragma once

#include "engine/base/math.h"
#include "engine/base/owner.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/system.h"
#include "gameplay/actors/actor_components.h"

#include <array>
#include <optional>

namespace dravelund {

class BaseHeatMapSystem;
class ObstacleMapSystem;
class SheetAnimationSo;

// The maps that the AI walks by, from its systems' list.
struct AiMaps {
    BaseHeatMapSystem& Of(MovementSpace space) const { return space == MovementSpace::Air ? Air : Ground; }

    BaseHeatMapSystem& Ground;
    BaseHeatMapSystem& Air;
    const ObstacleMapSystem& Obstacles;
};

// A system that walks actors by the maps of its list, which it takes in `Init`.
class AiWalkingSystem : public System {
public:
    void Init() override;

protected:
    const AiMaps& Maps() const { return *_maps; }

private:
    std::optional<AiMaps> _maps;
};

// What the states and the steering share.
namespace AiUtils {

// The run's clock, on which every delay of the AI is measured, as the list of the live entity's world offers it.
float Now(Entity entity);

// The bounds between the eight directions: the cosines of odd eighths of a half turn.
constexpr float cosPi8 = 0.9238795f;
constexpr float cos3Pi8 = 0.38268343f;
constexpr float cos5Pi8 = -0.38268343f;
constexpr float cos7Pi8 = -0.9238795f;

// The nearest of eight directions to a unit vector, clockwise from 0, which is up.
int GetDirection(Vec2 direction);

// The five cells of a step straight up or down, sideways, or aslant, from a cell, the best first. Each kind fills
// one shared array, which holds until the next call of that kind.
const std::array<Vec2i, 5>& GetVerticalCells(int originX, int originY, int signY);
const std::array<Vec2i, 5>& GetHorizontalCells(int originX, int originY, int signX);
const std::array<Vec2i, 5>& GetDiagonalCells(int originX, int originY, int signX, int signY);
// The cells that a step may lead to, the best first: ahead, to either side of that, and sideways.
std::array<Vec2i, 5> CalculatePotentialMovementCells(Vec2 direction, Vec2i origin);

// Claims the best free cell next to the entity and sends it there, and shoves whoever stands straight ahead.
void AiGoInDirection(const AiMaps& maps, Entity entity, Vec2 position, Vec2 direction,
                     MovementLogicComponent movementLogic, float speed);

// Takes a new enemy's target away for so many seconds, so that it neither chases nor strikes while it grows in.
Routine DisableAiForScaleDuration(Entity enemy, float scaleDuration);

// Plays this in place of idling and moving until it is stopped. Nothing for an empty one, or without an animator.
void ApplyAnimation(Entity entity, AssetRef<SheetAnimationSo> animation);
void StopAnimation(Entity entity);

} // namespace AiUtils

} // namespace dravelund
