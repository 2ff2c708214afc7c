#pragma once

#include "engine/content/asset.h"
#include "gameplay/combat/stats/stat_modifier.h"

namespace dravelund {

// Makes a badly hurt hero harder to hit, and changes the hero's speed.
struct EvasionEffectComponent {
    bool IsActive = false;
    float DefaultRadius = 0;      // Of the collider. Whoever adds the component sets it.
    float HealthTriggerValue = 0; // On below this share of the maximum health.
    float RadiusDecrease = 0;     // A factor.
    GenericStatModifier<SpeedComponent> SpeedModifier;
};

class EvasionEffectComponentData : public Asset {
public:
    void Describe(Fields& fields) override;

    EvasionEffectComponent Component() const { return _component; }

private:
    EvasionEffectComponent _component;
};

} // namespace dravelund
