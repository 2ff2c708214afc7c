#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class PositionComponent;
class SheetAnimationSo;
struct AiTargetComponent;

struct AiPursueFromDistanceStateData {
    void Describe(Fields& fields);

    float RadiusTargetCircle = 1;
    float DistanceToTargetPoint = 1; // So near counts as arrived.
    float MoveSpeed = 3;
    float MaxSpeed = 10;
    float Acceleration = 0.1f;
    float MaxPursueTime = 10;
    AssetRef<SheetAnimationSo> OptionalAnimation;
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
    const float RangeToTargetPointSqr = Data.DistanceToTargetPoint * Data.DistanceToTargetPoint;
    float MoveSpeed = 0;
    const float RadiusTargetCircle = Data.RadiusTargetCircle;
    RateComponent StopPursueRate{Data.MaxPursueTime};

private:
    void SetUp(Entity entity) override;
    void TearDown(Entity entity) override;
};

} // namespace dravelund
