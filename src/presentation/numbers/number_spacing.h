#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

// Keeps the floating numbers from running into one another: once they have moved in a frame, of two whose drawn boxes
// meet, the younger steps aside the shortest way, so that a number already being read stays where it is.
class NumberSpacing : public Component {
public:
    // The gap left between two numbers, in world units.
    static constexpr float Gap = 0.06f;

    void Keep(std::vector<Ref<ParticleSystem>> systems) { _systems = std::move(systems); }

private:
    struct Placed {
        ParticleSystem* System;
        Particle* Number;
        Rect Box;
    };

    void LateUpdate() override;
    void Place();
    bool Part();

    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Placed> _placed;
    std::vector<ParticleLook> _looks;
};

} // namespace dravelund
