#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/render/screen.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class MachineGunAbilityLogic;
class SheetAnimationSo;

class AiMoveAroundSidesStateData {
public:
    void Describe(Fields& fields);
    // The attack's planned length.
    float CastDuration() const;

private:
    friend class AiMoveAroundSidesState;

    float _offsetFromSide = 0;
    float _offsetFromTop = 0;
    float _randomZoneWidth = 0;
    float _offsetFromTopVertical = 0;
    float _randomZoneHeightVertical = 0;
    float _offsetFromBottomVertical = 0;
    float _radiusTargetCircle = 0; // Near enough to a point to count as there.
    float _gunHeightOffset = 0;
    float _moveRandomPointSpeed = 0;
    float _moveMiddlePointSpeed = 0;
    float _moveShootSpeed = 0;
    AssetRef<SheetAnimationSo> _startShootAnimation;
    AssetRef<SheetAnimationSo> _shootAnimation;
    AssetRef<SheetAnimationSo> _finishShootAnimation;
    AssetRef<MachineGunAbilityLogic> _machineGunAbility;
};

// A strafing run: to a random point of a band along one edge of the screen (left or right in landscape, top or bottom
// in portrait), to the band's middle, a wind-up, the machine gun while drifting on to the middle, a wind-down. The
// points are kept relative to the target, whom the camera follows, so the pattern travels with it.
// Leaving it during the shooting leaves the animator off until a later run ends.
class AiMoveAroundSidesState : public AiState<AiMoveAroundSidesState> {
public:
    enum class SubStates {
        MoveRandomPoint,
        MoveMiddlePoint,
        PlayStartShootAnimation,
        DelayStartShootAnimation,
        Shoot,
        DelayShoot,
        PlayFinishShootAnimation,
        DelayFinishShootAnimation,
        Finish
    };

    static void AddUpdateSystem(SystemList& systems);

    explicit AiMoveAroundSidesState(const AiMoveAroundSidesStateData& data);

    // The middle of the band with corners a and b, relative to the target.
    Vec2 GetOffsetMiddlePoint(Entity entity, ScreenOrientation orientation, Vec2 a, Vec2 b) const;
    // Advances one step. The time is the run's clock.
    void Update(Entity entity, float now);

    Vec2 OffsetRandomPoint;
    Vec2 OffsetMiddlePoint;
    SubStates SubState = SubStates::Finish;

private:
    void SetUp(Entity entity) override;
    // Towards the target's position plus the offset; true once there.
    bool MoveTowards(Entity entity, Vec2 offset, float speed) const;

    const float _randomZoneWidth, _offsetFromSide, _offsetFromTop, _gunHeightOffset, _offsetFromTopVertical,
        _offsetFromBottomVertical, _randomZoneHeightVertical;
    const float RadiusTargetCircleSqr, MoveRandomPointSpeed, MoveMiddlePointSpeed, MoveShootSpeed;
    const AssetRef<SheetAnimationSo> StartShootAnimation, ShootAnimation, FinishShootAnimation;
    RateComponent StartShootAnimationRate, AfterCastRate, FinishShootAnimationRate;
    // Qualified: the member takes the class's name.
    const AssetRef<dravelund::MachineGunAbilityLogic> MachineGunAbilityLogic;
};

} // namespace dravelund
