#pragma once

#include "engine/scene/component.h"

namespace dravelund {
namespace engine {
class ParticleSystem;
}

// Freezes the particle system on its object, and those below it, while the run is paused.
class ParticleSystemPauseListener : public Component {
private:
    void Awake() override;
    void Start() override;
    bool HasActiveSystem() const;

    Ref<ParticleSystem> _particleSystem;
};

} // namespace dravelund
