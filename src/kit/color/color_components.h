#pragma once

#include "engine/base/color.h"

// How a visual of the game world is tinted. Effects write these, and the visual-effects module carries a change on to
// the quad or the sprite renderer.
namespace dravelund {

class ColorComponent {
public:
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) {
        _color = color;
        IsDirty = true;
    }

    // The emission: 1 leaves the colour as it is, 10 is a solid flash of it.
    float Power() const { return _power; }
    void SetPower(float power) {
        _power = power;
        IsDirty = true;
    }

    bool IsDirty = false;

private:
    engine::Color _color = engine::Color::Clear;
    float _power = 1;
};

// The tint that the entity has while no effect is on it.
struct DefaultColorComponent {
    engine::Color Color = engine::Color::Clear;
};

// Moves the entity's ColorComponent from a start to a target, and then goes. Setting it anew restarts it.
struct LerpColorComponent {
    Color StartColor;
    Color TargetColor;
    float StartPower = 1;
    float TargetPower = 1;
    float DelayTime = 0;
    float LerpTime = 0;
    float TimePassed = 0;
};

} // namespace dravelund
