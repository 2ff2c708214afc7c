/*
 * Copies the ability's settings into the owner's rage component, where the rage systems work with
 * them. Execute makes the view when the component has none yet. The charges live on the owner and
 * not in this asset, which holds settings alone.
 */
#include "gameplay/abilities/rage/rage_ability_logic.h"

#include "engine/scene/template.h"
#include "gameplay/abilities/rage/rage_components.h"
#include "kit/view/orbiting_parts_view.h"
#include "kit/view/overlay.h"

namespace dravelund {

void RageAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("maxCharges", _maxCharges).AtLeast(1);
    fields("chargeLifetime", _chargeLifetime).Positive();
    fields("forceIncrease", _forceIncrease);
    fields("speedIncrease", _speedIncrease);
    fields("cooldownDecrease", _cooldownDecrease);
    fields("chargesViewTemplate", _chargesViewTemplate).Required();
    fields("viewOffset", _viewOffset);
}

void RageAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    auto& rage = owner.Get<UnderRageAbilityComponent>();
    // Created only while none is held, so firing again does not put a second view on the owner.
    if (!rage.ChargesView && _chargesViewTemplate) rage.ChargesView = CreateChargesView(owner);
    rage.MaxCharges = _maxCharges;
    rage.ChargeLifetime = _chargeLifetime;
    rage.ForceIncreasePerCharge = _forceIncrease;
    rage.SpeedIncreasePerCharge = _speedIncrease;
    rage.CooldownDecreasePerCharge = _cooldownDecrease;
    // The charge count is left alone, so the modifiers must be rebuilt: 3 charges going from 0.1
    // to 0.2 each turn a share of 0.3 into 0.6.
    rage.IsDirty = true;
}

Ref<RageChargesView> RageAbilityLogic::CreateChargesView(Entity owner) const {
    const Ref<RageChargesView> view = Instantiate(_chargesViewTemplate, {.Parent = SceneObjectOf(owner)});
    // At the depth of the owner's feet, so that the far half of the orbit passes behind them.
    AttachOverlay(owner, view->GetObject(), _viewOffset, -_viewOffset.y);
    return view;
}

} // namespace dravelund
