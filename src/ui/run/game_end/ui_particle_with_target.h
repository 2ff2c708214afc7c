#pragma once

#include "engine/particles/particle_attractor.h"
#include "engine/particles/particle_system.h"

namespace dravelund {

// A burst of interface particles that fly to a target, each telling of its arrival.
class UiParticleWithTarget : public Component {
public:
    void Describe(Fields& fields) override;

    // Once for each particle that arrives.
    Event<>& OnAttractedEvent() const { return _attractor->OnAttracted; }
    // The particles fly to the origin of that parent from now on.
    void SetTargetParent(Transform& parent) const;
    void Emit(int count) const;

private:
    Ref<ParticleSystem> _particleSystem;
    Ref<Transform> _targetTransform;
    Ref<ParticleAttractor> _attractor;
};

} // namespace dravelund
