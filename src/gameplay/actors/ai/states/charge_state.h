#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/base/math.h"
#include "engine/content/authored.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

struct AiTargetComponent;

class AiChargeStateData {
public:
    void Describe(Fields& fields);

    float ChargeSpeed() const { return _range / _chargeDuration; }

    // The warning.
    float ChargeDelay() const { return _chargeDelay; }
    float ChargeDuration() const { return _chargeDuration; }
    // Also before the first charge.
    float Cooldown() const { return _cooldown; }
    // From how far it starts, and how far it runs.
    float Range() const { return _range; }
    float ChargeDamage() const { return _chargeDamage; }
    float DamageZoneRadius() const { return _damageZoneRadius; }
    float CautionEffectScale() const { return _cautionEffectScale; }
    bool ShowTrailEffect() const { return _showTrailEffect; }

private:
    float _chargeDelay = 0.25f;
    float _chargeDuration = 1;
    float _cooldown = 5;
    float _range = 5;
    float _chargeDamage = 10;
    float _damageZoneRadius = 1;
    float _cautionEffectScale = 1;
    bool _showTrailEffect = true;
};

// Stops under a warning sign, and then rushes at where the target stood, hurting what it meets. Any freeze holds it
// where it is. It must not be left during the warning, or the entity stays slowed.
class AiChargeState : public AiState<AiChargeState> {
public:
    enum class SubStates { Start, Delay, Charge, Finished };

    static void AddUpdateSystem(SystemList& systems);

    explicit AiChargeState(const AiChargeStateData& data);
    // Not ready until a cooldown has passed since the state was added.
    void OnAdded(Entity charger) override;

    SubStates SubState() const { return _subState; }
    bool IsReady(float now) const;
    void Update(Entity charger, const AiTargetComponent& target);

    const AiChargeStateData Data;
    const float RangeSqr = Data.Range() * Data.Range();
    Vec2 ChargeDirectionNormalized; // Fixed as the warning begins.

private:
    void SetUp(Entity) override { _subState = SubStates::Start; }
    void TearDown(Entity entity) override;
    void WindUp(Entity charger, Vec2 targetPosition);
    void Rush(Entity charger);
    void CreateDamagePart(Entity charger) const;

    RateComponent _chargeDelay{Data.ChargeDelay()};
    RateComponent _chargeDuration{Data.ChargeDuration()};
    RateComponent _cooldown{Data.Cooldown()};
    SubStates _subState = SubStates::Finished;
};

} // namespace dravelund
