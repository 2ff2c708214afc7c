#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

class RageChargesView;

// Once it has fired, its owner grows stronger and quicker with each wound. Firing again only renews the settings.
class RageAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

private:
    Ref<RageChargesView> CreateChargesView(Entity owner) const;

    int _maxCharges = 0;
    float _chargeLifetime = 0;
    // For each charge, as shares of the stat's default.
    float _forceIncrease = 1.2f;
    float _speedIncrease = 1.025f;
    float _cooldownDecrease = -0.05f;
    Template<RageChargesView> _chargesViewTemplate;
    Vec2 _viewOffset;
};

} // namespace dravelund
