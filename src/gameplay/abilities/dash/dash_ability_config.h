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
    DashAbilityComponent _dash;
    float _dashCooldown = 1;
    Template<ChargesView> _chargesViewTemplate;
};

} // namespace dravelund
