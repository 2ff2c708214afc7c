#pragma once

#include "engine/render/material.h"
#include "engine/ui/ui_component.h"

namespace dravelund::engine {

class ParticleSystem;

// Draws the particle system on its object as a part of the canvas: in its order, faded and clipped with it.
class UiParticle : public UiComponent {
public:
    void Draw(CanvasPainter& painter) override;

private:
    void Awake() override;

    Ref<ParticleSystem> _system;
    Material _additive;
};

} // namespace dravelund::engine
