#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/render/screen.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class MachineGunAbilityLogic;
class SheetAnimationSo;

struct AiMoveAroundSidesStateData {
    void Describe(Fields& fields);
    // The attack's planned length.
    float CastDuration() const;

    float OffsetFromSide = 0;
    float OffsetFromTop = 0;
    float RandomZoneWidth = 0;
    float OffsetFromTopVertical = 0;
    float RandomZoneHeightVertical = 0;
    float OffsetFromBottomVertical = 0;
    float RadiusTargetCircle = 0; // Near enough to a point to count as there.
    float GunHeightOffset = 0;
    float MoveRandomPointSpeed = 0;
    float MoveMiddlePointSpeed = 0;
    float MoveShootSpeed = 0;
    AssetRef<SheetAnimationSo> StartShootAnimation;
    AssetRef<SheetAnimationSo> ShootAnimation;
    AssetRef<SheetAnimationSo> FinishShootAnimation;
    AssetRef<MachineGunAbilityLogic> MachineGunAbility;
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

    SubStates SubState = SubStates::Finish;
    Vec2 OffsetRandomPoint;
    Vec2 OffsetMiddlePoint;

private:
    void SetUp(Entity entity) override;
    // Towards the target's position plus the offset; true once there.
    bool MoveTowards(Entity entity, Vec2 offset, float speed) const;

    const float _randomZoneWidth, _offsetFromSide, _offsetFromTop, _gunHeightOffset, _offsetFromTopVertical,
        _offsetFromBottomVertical, _randomZoneHeightVertical;
    const float RadiusTargetCircleSqr, MoveRandomPointSpeed, MoveMiddlePointSpeed, MoveShootSpeed;
    const AssetRef<SheetAnimationSo> StartShootAnimation, ShootAnimation, FinishShootAnimation;
    RateComponent StartShootAnimationRate, AfterCastRate, FinishShootAnimationRate;
    const AssetRef<MachineGunAbilityLogic> _machineGunAbilityLogic;
};

} // namespace dravelund
