/*
 * Moves an entity through a fixed chain of steps that leads to a burst of fire and a wind-down.
 * SetUp picks a band of the camera's view, stores two points of it as offsets from the target and
 * sets the first step. The system then calls Update for at most one entity in each run, which does
 * the current step and sets the next, with three rates timing the waits. SubState and the base's
 * finished mark are separate: the first frees the turn for the next strafer, the second reports
 * the end of the run.
 */
#include "gameplay/actors/ai/states/move_around_sides_state.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "core/utils/screen_orientation_extensions.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "gameplay/abilities/bosses/machine_gun_ability_logic.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/camera/camera_controller.h"

namespace dravelund {
namespace {

// An unset animation counts as zero seconds, so the step that waits for it has nothing to wait
// out.
float DurationOf(const AssetRef<SheetAnimationSo>& animation) {
    return animation ? animation->Animation().Duration() : 0;
}

void ShowAnimation(Entity entity, const AssetRef<SheetAnimationSo>& animation) {
    if (animation) SwitchCurrentAnimation(entity.Get<SheetAnimationComponent>(), animation);
}

// One strafer at a time: the first that is not done advances, and the rest wait their turn.
class UpdateAiMoveAroundSidesStateSystem : public System {
public:
    void Init() override { _clock = Injected<const TimeTracker>(); }

    void Run() override {
        const float now = _clock->TotalTime();
        for (auto [entity, strafing, target] : _strafers) {
            if (strafing.State->SubState == AiMoveAroundSidesState::SubStates::Finish) continue;
            strafing.State->Update(entity, now);
            break;
        }
    }

private:
    Ref<const TimeTracker> _clock;
    // A frozen strafer drops out here, so it stands still and gives up its turn. The clock runs on
    // meanwhile, and a wait may be over by the time it thaws.
    Filter<AiStateComponent<AiMoveAroundSidesState>, AiTargetComponent, Without<FreezeEffectComponent>> _strafers{
        World()};
};

} // namespace

void AiMoveAroundSidesStateData::Describe(Fields& fields) {
    fields("offsetFromSide", _offsetFromSide);
    fields("offsetFromTop", _offsetFromTop);
    fields("randomZoneWidth", _randomZoneWidth);
    fields("offsetFromTopVertical", _offsetFromTopVertical);
    fields("randomZoneHeightVertical", _randomZoneHeightVertical);
    fields("offsetFromBottomVertical", _offsetFromBottomVertical);
    // Arrival is a strict comparison with the square of this, so at zero no point would ever count
    // as reached and the run would stay in its first step.
    fields("radiusTargetCircle", _radiusTargetCircle).Positive();
    fields("gunHeightOffset", _gunHeightOffset);
    fields("moveRandomPointSpeed", _moveRandomPointSpeed).Positive();
    fields("moveMiddlePointSpeed", _moveMiddlePointSpeed).Positive();
    fields("moveShootSpeed", _moveShootSpeed).Positive();
    fields("startShootAnimation", _startShootAnimation);
    fields("shootAnimation", _shootAnimation);
    fields("finishShootAnimation", _finishShootAnimation);
    // Shoot calls it without a test.
    fields("machineGunAbility", _machineGunAbility).Required();
}

float AiMoveAroundSidesStateData::CastDuration() const {
    return _machineGunAbility ? _machineGunAbility->GetDuration() : 0;
}

void AiMoveAroundSidesState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAiMoveAroundSidesStateSystem>();
}

// The lengths of the waits are taken here, once, so they stay as they are for the life of the
// state.
AiMoveAroundSidesState::AiMoveAroundSidesState(const AiMoveAroundSidesStateData& data)
    : _randomZoneWidth(data._randomZoneWidth),
      _offsetFromSide(data._offsetFromSide),
      _offsetFromTop(data._offsetFromTop),
      _gunHeightOffset(data._gunHeightOffset),
      _offsetFromTopVertical(data._offsetFromTopVertical),
      _offsetFromBottomVertical(data._offsetFromBottomVertical),
      _randomZoneHeightVertical(data._randomZoneHeightVertical),
      RadiusTargetCircleSqr(data._radiusTargetCircle * data._radiusTargetCircle),
      MoveRandomPointSpeed(data._moveRandomPointSpeed),
      MoveMiddlePointSpeed(data._moveMiddlePointSpeed),
      MoveShootSpeed(data._moveShootSpeed),
      StartShootAnimation(data._startShootAnimation),
      ShootAnimation(data._shootAnimation),
      FinishShootAnimation(data._finishShootAnimation),
      StartShootAnimationRate{DurationOf(data._startShootAnimation)},
      AfterCastRate{data.CastDuration()},
      FinishShootAnimationRate{DurationOf(data._finishShootAnimation)},
      MachineGunAbilityLogic(data._machineGunAbility) {}

void AiMoveAroundSidesState::SetUp(Entity entity) {
    const CameraController& view = OfferedTo<const CameraController>(entity.World());
    const ScreenOrientation orientation = GetScreenOrientation();
    const bool farSide = Random::Value() > 0.5f; // Right in landscape, top in portrait.
    Vec2 a, b;
    if (IsLandscape(orientation)) {
        // In a view of 20 by 10 centred on (0, 0), with side offset 1, top offset 2 and zone width
        // 3, the right band has a = (9, 3), height 6 and b = (5, -3). Its middle is (7, 0).
        const float height = view.WorldSpaceHeight() - 2 * _offsetFromTop;
        a = farSide ? view.RightTop() + Vec2(-_offsetFromSide, -_offsetFromTop)
                    : view.LeftBottom() + Vec2(_offsetFromSide, _offsetFromTop);
        b = a + (farSide ? -Vec2(_randomZoneWidth + _offsetFromSide, height)
                         : Vec2(_randomZoneWidth + _offsetFromSide, height));
    } else {
        // Here the top offset is the margin at the left and right, and the vertical fields place
        // the band.
        const float width = view.WorldSpaceWidth() - 2 * _offsetFromTop;
        a = farSide ? view.RightTop() + Vec2(-_offsetFromTop, -_offsetFromTopVertical)
                    : view.LeftBottom() + Vec2(_offsetFromTop, _offsetFromBottomVertical);
        // On the far side b lies below and to the left of a, hence the min and max in the draws
        // below.
        b = a + (farSide ? -Vec2(width, _randomZoneHeightVertical) : Vec2(width, _randomZoneHeightVertical));
    }
    // x is drawn before y.
    const float randomX = Random::Range(std::min(a.x, b.x), std::max(a.x, b.x));
    const Vec2 random(randomX, Random::Range(std::min(a.y, b.y), std::max(a.y, b.y)));
    OffsetRandomPoint = random - entity.Get<AiTargetComponent>().TargetPosition;
    OffsetMiddlePoint = GetOffsetMiddlePoint(entity, orientation, a, b);
    // Takes the run out of Finish, in which the system passes over it.
    SubState = SubStates::MoveRandomPoint;
}

Vec2 AiMoveAroundSidesState::GetOffsetMiddlePoint(Entity entity, ScreenOrientation orientation, Vec2 a, Vec2 b) const {
    Vec2 middle = (a + b) / 2.f;
    if (IsLandscape(orientation)) middle.y -= _gunHeightOffset;
    return middle - entity.Get<AiTargetComponent>().TargetPosition;
}

bool AiMoveAroundSidesState::MoveTowards(Entity entity, Vec2 offset, float speed) const {
    const Vec2 goal = entity.Get<AiTargetComponent>().TargetPosition + offset;
    auto& position = entity.Get<PositionComponent>();
    // Qualified, since the member of the same name hides the free function.
    const Vec2 next = dravelund::MoveTowards(position.Position(), goal, speed * Time::Delta());
    position.SetPosition(next);
    // Measured after the move, so arrival counts in the same call. With a radius of 0.5, a
    // remaining 0.4 gives 0.16 < 0.25 and is there.
    return SqrLength(goal - next) < RadiusTargetCircleSqr;
}

// Each call runs one case, so a new SubState takes effect at the next call.
void AiMoveAroundSidesState::Update(Entity entity, float now) {
    switch (SubState) {
    case SubStates::MoveRandomPoint:
        if (MoveTowards(entity, OffsetRandomPoint, MoveRandomPointSpeed)) SubState = SubStates::MoveMiddlePoint;
        break;
    case SubStates::MoveMiddlePoint:
        if (MoveTowards(entity, OffsetMiddlePoint, MoveMiddlePointSpeed)) SubState = SubStates::PlayStartShootAnimation;
        break;
    case SubStates::PlayStartShootAnimation:
        // Stays off through the shooting and is turned on again in DelayFinishShootAnimation.
        if (auto* animator = entity.TryGet<CharacterAnimatorComponent>()) animator->Enabled = false;
        ShowAnimation(entity, StartShootAnimation);
        StartShootAnimationRate.Reset(now);
        SubState = SubStates::DelayStartShootAnimation;
        break;
    case SubStates::DelayStartShootAnimation:
        if (StartShootAnimationRate.CanInvoke(now)) SubState = SubStates::Shoot;
        break;
    case SubStates::Shoot: {
        // Moves on first, so that an attack that throws is not fired again in every frame.
        SubState = SubStates::DelayShoot;
        // Started before Execute, so that the run can still go on to its end if the attack throws.
        AfterCastRate.Reset(now);
        ShowAnimation(entity, ShootAnimation);
        const auto& target = entity.Get<AiTargetComponent>();
        MachineGunAbilityLogic->Execute(entity, {{target.Target, target.TargetPosition, target.SqrDistanceToTarget}});
        break;
    }
    case SubStates::DelayShoot:
        // The result is ignored: reaching the middle does not end the shooting, only the cast time
        // does.
        MoveTowards(entity, OffsetMiddlePoint, MoveShootSpeed);
        if (AfterCastRate.CanInvoke(now)) SubState = SubStates::PlayFinishShootAnimation;
        break;
    case SubStates::PlayFinishShootAnimation:
        ShowAnimation(entity, FinishShootAnimation);
        FinishShootAnimationRate.Reset(now);
        SubState = SubStates::DelayFinishShootAnimation;
        break;
    case SubStates::DelayFinishShootAnimation:
        if (!FinishShootAnimationRate.CanInvoke(now)) break;
        if (auto* animator = entity.TryGet<CharacterAnimatorComponent>()) animator->Enabled = true;
        SubState = SubStates::Finish;
        MarkAsFinished();
        break;
    case SubStates::Finish: break;
    }
}

} // namespace dravelund
