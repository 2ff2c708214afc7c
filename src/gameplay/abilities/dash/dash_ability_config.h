#pragma once

#include "engine/content/asset.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class ChargesView;

// A hero's dash: a short push in the direction of a swipe, paid for with a charge that refills.
class DashAbilityConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    // Gives the entity the dash, fully charged. The charges are shown at that height.
    void SetupDashAbility(Entity entity, float heightOffset) const;

    LocalizationKey DescriptionKey;

private:
    float _dashForce = 25;
    float _dashDuration = 0.5f;
    bool _applyInvincibility = true;
    float _dashCooldown = 1; // Seconds to refill a charge at the base cooldown stat.
    AssetRef<BaseAbilityLogic> _onStartAbility, _onFinishAbility;
    Template<ChargesView> _chargesViewTemplate;
    Template<ParticleSystem> _particleTemplate;
    AssetRef<AudioClipData> _audio;
    bool _useTeleportEffect = false;
};

} // namespace dravelund
