#pragma once

#include "engine/scene/authored_event.h"

namespace dravelund::engine {

class ParticleSystem;

// Linear keeps one pace; Smooth starts slowly and arrives fast.
enum class AttractorMovement { Linear, Smooth };

// Pulls a system's particles to its own object, and takes them out as they get there. Each arrives before its life
// is over, however far it has to go.
class ParticleAttractor : public Component {
public:
    void Describe(Fields& fields) override;

    // Once for each particle.
    AuthoredEvent OnAttracted;

private:
    void Update() override;
    // How much of the way a particle of that age has behind it.
    float Progress(float age, float lifetime) const;

    Ref<ParticleSystem> _particleSystem;
    float _radius = 0;
    // The share of its life for which a particle flies freely.
    float _delay = 0;
    // At 2 it arrives in half the time that it has left.
    float _speed = 1;
    AttractorMovement _movement = AttractorMovement::Smooth;
};

} // namespace dravelund::engine
