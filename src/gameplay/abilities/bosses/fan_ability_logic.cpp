#include "gameplay/abilities/bosses/fan_ability_logic.h"

#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace {

// The bullets that leave together, in degrees counter-clockwise from the middle of the fan.
using Salvo = std::vector<float>;

std::vector<Salvo> SalvosOf(const ShotPartData& part, int count) {
    if (count < 2) return {{0}};
    const float step = part.SpreadAngleDeg / static_cast<float>(count - 1);
    std::vector<Salvo> salvos;
    if (part.ShotType == ShotType::QueueFromCenterToOutwards || part.ShotType == ShotType::QueueFromOutwardsToCenter) {
        if (count % 2 == 1) salvos.push_back({0});
        for (int pair = 1; pair <= count / 2; ++pair)
            salvos.push_back({step * static_cast<float>(pair), -step * static_cast<float>(pair)});
    } else {
        for (int bullet = 0; bullet < count; ++bullet) {
            if (part.IsQueue() || salvos.empty()) salvos.emplace_back();
            salvos.back().push_back(part.SpreadAngleDeg / 2 - step * static_cast<float>(bullet));
        }
    }
    if (part.ShotType == ShotType::QueueFromRightToLeft || part.ShotType == ShotType::QueueFromOutwardsToCenter)
        std::ranges::reverse(salvos);
    return salvos;
}

} // namespace

void ShotPartData::Describe(Fields& fields) {
    fields("spreadAngleDeg", SpreadAngleDeg).Between(0, 360);
    fields("bulletsCount", BulletsCount).AtLeast(1);
    fields("shotType", ShotType);
    fields("delayBetweenShots", DelayBetweenShots).AtLeast(0);
}

void FanAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("shotParts", _shotParts).NotEmpty();
    fields("delayBetweenParts", _delayBetweenParts).AtLeast(0);
    fields("shootDirection", _shootDirection);
    fields("bulletProjectileData", _bulletProjectileData).Required();
}

Routine FanAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    for (const ShotPartData& part : _shotParts) {
        co_await ShootShotPart(owner, targets.Nearest().EntityPosition, part, verticalOffset);
        if (!co_await Survives(owner, _delayBetweenParts)) co_return;
    }
}

Routine FanAbilityLogic::ShootShotPart(Entity owner, Vec2 targetPosition, ShotPartData part, float verticalOffset) {
    const Vec2 direction = GetShootDirection(owner, targetPosition);
    for (const Salvo& salvo : SalvosOf(part, part.BulletsCount + ExtraProjectilesRounded(owner))) {
        const Vec2 muzzle = MuzzleOf(owner, verticalOffset);
        for (const float degrees : salvo)
            Launch(*_bulletProjectileData, owner, muzzle, muzzle + RotateVector(direction, degrees * Deg2Rad));

        const bool closesOnCenter = part.ShotType == ShotType::QueueFromOutwardsToCenter && salvo.size() == 1;
        if (!part.IsQueue() || closesOnCenter || !co_await Survives(owner, part.DelayBetweenShots)) co_return;
    }
}

// An owner that stands exactly on its target has no way to aim, and the attack ends there.
Vec2 FanAbilityLogic::GetShootDirection(Entity owner, Vec2 targetPosition) const {
    if (_shootDirection != ShootDirection::TargetDirection) return FacingOf(owner);
    const Vec2 toTarget = targetPosition - PositionOf(owner);
    if (SqrLength(toTarget) == 0) throw Error("{0} has no aim: its target stands on its owner", Name());
    return toTarget / Length(toTarget);
}

} // namespace dravelund
