#include "gameplay/abilities/bosses/bullet_hell_ability_logic.h"

#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/bullet_hell.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {
namespace {

// The bullets that leave together, in degrees counter-clockwise from the volley's aim, and whether a wait follows.
struct Salvo {
    std::vector<float> Angles;
    bool WaitAfter = false;
};

std::vector<Salvo> SalvosOf(ShotType type, int count, float spread, float offset) {
    if (count < 1) return {};
    const float step = count < 2 ? 0 : spread / static_cast<float>(count);
    const auto pair = [offset](float away) { return std::vector<float>{offset + away, offset - away}; };
    std::vector<Salvo> salvos;
    switch (type) {
    case ShotType::Simultaneously:
    case ShotType::QueueFromLeftToRight:
    case ShotType::QueueFromRightToLeft: {
        const bool together = type == ShotType::Simultaneously;
        const float sign = type == ShotType::QueueFromRightToLeft ? -1.f : 1.f;
        for (int i = 0; i < count; ++i) {
            const float away = count == 1 ? 0 : spread / 2 - step / 2 - static_cast<float>(i) * step;
            if (!together || salvos.empty()) salvos.push_back({{}, !together});
            salvos.back().Angles.push_back(offset + sign * away);
        }
        break;
    }
    case ShotType::QueueFromCenterToOutwards:
        if (count % 2 == 1) {
            salvos.push_back({{offset}, true});
            for (int i = 1; i <= (count - 1) / 2; ++i)
                salvos.push_back({pair(static_cast<float>(i) * step), true});
        } else {
            for (int i = 0; i < count / 2; ++i)
                salvos.push_back({pair((static_cast<float>(i) + 0.5f) * step), true});
        }
        break;
    case ShotType::QueueFromOutwardsToCenter:
        for (int i = count / 2; i >= 1; --i)
            salvos.push_back({pair((static_cast<float>(i) - (count % 2 == 1 ? 0.f : 0.5f)) * step), true});
        if (count % 2 == 1) salvos.push_back({{offset}, false});
        break;
    }
    return salvos;
}

} // namespace

void BulletHellShootPartData::Describe(Fields& fields) {
    fields("bulletsCount", BulletsCount).AtLeast(0);
    fields("spreadAngleDegOffset", SpreadAngleDegOffset);
    fields("bulletsColor", BulletsColor);
    fields("bounceCount", BounceCount).AtLeast(0);
    fields("shotType", ShotType);
    fields("delayBetweenShoots", DelayBetweenShoots).AtLeast(0);
}

void BulletHellShootData::Describe(Fields& fields) {
    fields("parts", Parts).NotEmpty();
    fields("spreadAngleDeg", SpreadAngleDeg).Between(0, 360);
    fields("shootType", ShootType);
}

void BulletHellAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("shootsData", _shootsData).NotEmpty();
    fields("useLifetime", _useLifetime);
    fields("lifetime", _lifetime).AtLeast(0);
    fields("offset", _offset);
    fields("bulletHellProjectileData", _bulletHellProjectileData).Required();
}

Routine BulletHellAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    const int extra = ExtraProjectilesRounded(owner);
    const Vec2 shootOffset(0, verticalOffset);
    for (const BulletHellShootData& volley : _shootsData) {
        if (owner.IsDead()) co_return;
        const Vec2 start = PositionOf(owner) + shootOffset;
        const Vec2 toTarget = targets.Nearest().EntityPosition - start;
        if (volley.ShootType == BulletHellShootData::ShootType::ToHero && SqrLength(toTarget) == 0)
            throw Error("{0} has no aim: its target stands on its muzzle", Name());
        const Vec2 aim = SqrLength(toTarget) > 0 ? toTarget / Length(toTarget) : Vec2();
        co_await ShootData(owner, volley, extra, aim, start, shootOffset);
    }
}

Routine BulletHellAbilityLogic::ShootData(Entity owner, const BulletHellShootData& volley, int addBulletsCount,
                                          Vec2 aim, Vec2 startPosition, Vec2 shootOffset) {
    const Vec2 direction = volley.ShootType == BulletHellShootData::ShootType::ToHero ? aim : Vec2(0, 1);
    for (const BulletHellShootPartData& part : volley.Parts) {
        const int count = part.BulletsCount + addBulletsCount;
        for (const Salvo& salvo : SalvosOf(part.ShotType, count, volley.SpreadAngleDeg, part.SpreadAngleDegOffset)) {
            const Vec2 origin = part.IsQueue() ? PositionOf(owner) + shootOffset : startPosition;
            for (const float degrees : salvo.Angles)
                CreateProjectile(owner, origin, RotateVector(direction, degrees * Deg2Rad), part);
            if (salvo.WaitAfter && !co_await Survives(owner, part.DelayBetweenShoots)) co_return;
        }
        if (owner.IsDead()) co_return;
    }
}

void BulletHellAbilityLogic::CreateProjectile(Entity owner, Vec2 origin, Vec2 direction,
                                              const BulletHellShootPartData& part) {
    const Vec2 spawn = origin + direction * _offset;
    const Color color = part.BulletsColor;
    const Entity bullet = Launch<BulletHellProjectileController>(
        *_bulletHellProjectileData, owner,
        [color](BulletHellProjectileController& controller, Entity) { controller.Setup(color); }, spawn,
        spawn + direction);
    if (_useLifetime)
        bullet.Set(LifetimeComponent{_lifetime});
    else
        bullet.Del<LifetimeComponent>();
    bullet.Get<BounceOffObstacleComponent>().BounceCountLeft = part.BounceCount;
}

} // namespace dravelund
