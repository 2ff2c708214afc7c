#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

// Keeps the floating numbers from running into one another: once they have moved in a frame, a number whose drawn box
// meets an older one's steps aside, so that a number already being read stays where it is.
class NumberSpacing : public Component {
public:
    // The gap left between two numbers, in world units: side by side, about a glyph's width, so that they never read
    // as one longer number.
    static constexpr Vec2 Gap{0.28f, 0.06f};

    void Keep(std::vector<Ref<ParticleSystem>> systems) { _systems = std::move(systems); }

private:
    struct Placed {
        ParticleSystem* System;
        Particle* Number;
        Rect Box;
        std::size_t Seen; // Among those of one age, the earlier emitted is the older.
    };

    void LateUpdate() override;
    void Place();
    void Settle(std::size_t index);

    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Placed> _placed;
    std::vector<ParticleLook> _looks;
};

} // namespace dravelund
