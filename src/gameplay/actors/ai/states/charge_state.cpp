/*
 * Drives a charge attack in steps: the charger stops under a warning sign, is then pushed in a
 * straight line with a damage zone attached, and finishes when the time is up. The system advances
 * it for chargers that have a target and are not frozen. WindUp fixes the direction that Rush uses
 * later, and the cooldown restarts when the state is left.
 */
#include "gameplay/actors/ai/states/charge_state.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/projectiles/damage_zone.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/quads/quad_components.h"
#include "kit/vfx/vfx_events.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/view_components.h"

namespace dravelund {
namespace {

// One shared constant, so that Rush reverts the very modifier that WindUp applied.
const GenericStatModifier<SpeedComponent> Standstill(-1, StackingMethod::Multiplicative);

AssetRef<Sprite> ShownSprite(Entity entity) {
    // The quad's sprite wins when there is one; any other entity must hold a SpriteRenderer
    // reference.
    if (const auto* quad = entity.TryGet<RenderQuad>()) return quad->Sprite;
    return entity.Get<RefComponent<SpriteRenderer>>().Reference->GetSprite();
}

class UpdateChargeStateSystem : public System {
public:
    void Run() override {
        for (auto [charger, charge, target] : _chargers)
            charge.State->Update(charger, target);
    }

private:
    Filter<AiStateComponent<AiChargeState>, AiTargetComponent, Without<FreezeEffectComponent>> _chargers{World()};
};

} // namespace

void AiChargeStateData::Describe(Fields& fields) {
    fields("chargeDelay", _chargeDelay).AtLeast(0);
    fields("chargeDuration", _chargeDuration).Positive();
    fields("cooldown", _cooldown).AtLeast(0);
    fields("range", _range).Positive();
    fields("chargeDamage", _chargeDamage).AtLeast(0);
    fields("damageZoneRadius", _damageZoneRadius).Positive();
    fields("cautionEffectScale", _cautionEffectScale).Positive();
    fields("showTrailEffect", _showTrailEffect);
}

void AiChargeState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateChargeStateSystem>();
}

AiChargeState::AiChargeState(const AiChargeStateData& data) : Data(data) {}

void AiChargeState::OnAdded(Entity charger) {
    // Treats being added like the end of a charge, so a new charger has to wait before its first
    // one.
    _cooldown.Reset(AiUtils::Now(charger));
}

// The cooldown alone is not enough: it restarts only on being added or on leaving, so it may
// already have run out while a charge is under way.
bool AiChargeState::IsReady(float now) const {
    return _cooldown.CanInvoke(now) && _subState == SubStates::Finished;
}

// Makes at most one step a call. Finished matches no branch, so the end of a charge is reported
// once.
void AiChargeState::Update(Entity charger, const AiTargetComponent& target) {
    if (_subState == SubStates::Start) {
        WindUp(charger, target.TargetPosition);
    } else if (_subState == SubStates::Delay && _chargeDelay.CanInvoke(AiUtils::Now(charger))) {
        Rush(charger);
    } else if (_subState == SubStates::Charge && _chargeDuration.CanInvoke(AiUtils::Now(charger))) {
        _subState = SubStates::Finished;
        MarkAsFinished();
    }
}

void AiChargeState::TearDown(Entity charger) {
    _cooldown.Reset(AiUtils::Now(charger));
}

void AiChargeState::WindUp(Entity charger, Vec2 targetPosition) {
    _subState = SubStates::Delay;
    _chargeDelay.Reset(AiUtils::Now(charger));
    Standstill.Apply(charger);
    charger.Get<VelocityComponent>().Velocity = {};
    charger.Del<GoToCommand>();

    const Vec2 position = charger.Get<PositionComponent>().Position();
    // Aimed once, so a target that moves during the delay is not followed. From (2, 1) to (5, 5)
    // the difference (3, 4) has length 5 and gives (0.6, 0.8). A target on the same spot gives
    // zero, and the charge then has no push.
    ChargeDirectionNormalized = UnitOrZero(targetPosition - position);
    const Vec2 overhead = position + Vec2(0, charger.Get<HeightComponent>().Height);
    Globals<CreateCautionEffectEvent>::Publish(
        charger.World(), {EffectTypeEnum::Sign, overhead, Data.ChargeDelay(), Data.CautionEffectScale()});
}

void AiChargeState::Rush(Entity charger) {
    _subState = SubStates::Charge;
    _chargeDuration.Reset(AiUtils::Now(charger));
    Standstill.Revert(charger);
    // The push, the damage zone and the trail are all given the same duration, so a change to one
    // of them has to be made to the others as well.
    charger.Set(
        GForceComponent{.Force = ChargeDirectionNormalized * Data.ChargeSpeed(), .Duration = Data.ChargeDuration()});
    CreateDamagePart(charger);
    if (Data.ShowTrailEffect())
        Globals<CreateTrailEvent>::Publish(charger.World(), {charger, ShownSprite(charger), Data.ChargeDuration()});
}

void AiChargeState::CreateDamagePart(Entity charger) const {
    const Vec2 middle(0, charger.Get<HeightComponent>().Height / 2);
    const Entity zone = CreateDamageZone(charger, charger.Get<PositionComponent>().Position(), Data.ChargeDamage(),
                                         Data.DamageZoneRadius());
    // With a height of 2 the zone is attached at (0, 1), half way up the charger.
    SetParent(zone, charger, middle);
    // The state keeps no handle to the zone, so its end is set here, at creation.
    zone.Set(LifetimeComponent{Data.ChargeDuration()});
    zone.Get<ApplyVertigoOnHitTag>();
}

} // namespace dravelund
