/*
 * Moves the target to a new parent and passes bursts on to the particle system.
 */
#include "ui/run/game_end/ui_particle_with_target.h"

#include "engine/scene/template.h"

namespace dravelund {

void UiParticleWithTarget::Describe(Fields& fields) {
    fields("particleSystem", _particleSystem).Required();
    fields("targetTransform", _targetTransform).Required();
    fields("attractor", _attractor).Required();
}

void UiParticleWithTarget::SetTargetParent(Transform& parent) const {
    _targetTransform->GetObject().SetParent(&parent.GetObject(), false);
    // Local to the new parent, so zero is that parent's origin.
    _targetTransform->SetLocalPosition({});
}

void UiParticleWithTarget::Emit(int count) const {
    // A count of zero or less emits nothing.
    if (count > 0) _particleSystem->Emit(count);
}

} // namespace dravelund
