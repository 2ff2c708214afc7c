#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class PositionComponent;
class SheetAnimationSo;
struct AiTargetComponent;

class AiPursueFromDistanceStateData {
public:
    void Describe(Fields& fields);

    float RadiusTargetCircle() const { return _radiusTargetCircle; }
    // So near counts as arrived.
    float DistanceToTargetPoint() const { return _distanceToTargetPoint; }
    float MoveSpeed() const { return _moveSpeed; }
    float MaxSpeed() const { return _maxSpeed; }
    float Acceleration() const { return _acceleration; }
    float MaxPursueTime() const { return _maxPursueTime; }
    const AssetRef<SheetAnimationSo>& OptionalAnimation() const { return _optionalAnimation; }

private:
    float _radiusTargetCircle = 1;
    float _distanceToTargetPoint = 1;
    float _moveSpeed = 3;
    float _maxSpeed = 10;
    float _acceleration = 0.1f;
    float _maxPursueTime = 10;
    AssetRef<SheetAnimationSo> _optionalAnimation;
};

// Glides, through crowds and obstacles, to a random point of a circle round the target. It has finished when it is
// there or out of time.
class AiPursueFromDistanceState : public AiState<AiPursueFromDistanceState> {
public:
    static void AddUpdateSystem(SystemList& systems);

    explicit AiPursueFromDistanceState(const AiPursueFromDistanceStateData& data) : Data(data) {}

    void Update(const AiTargetComponent& target, PositionComponent& position, float now);

    const AiPursueFromDistanceStateData Data;
    Vec2 OffsetFromTarget; // Drawn at each entry.
    const float RangeToTargetPointSqr = Data.DistanceToTargetPoint() * Data.DistanceToTargetPoint();
    float MoveSpeed = 0;
    const float RadiusTargetCircle = Data.RadiusTargetCircle();
    RateComponent StopPursueRate{Data.MaxPursueTime()};

private:
    void SetUp(Entity entity) override;
    void TearDown(Entity entity) override;
};

} // namespace dravelund
