#pragma once

#include "engine/scene/component.h"

#include <string_view>

namespace dravelund {

namespace engine {
class Drawable;
}

// Makes a renderer throb with light for as long as it is enabled.
class EmissiveSpriteBlinker : public Component {
public:
    // The material property that it drives.
    static constexpr std::string_view EmissionPower = "_EmissionPower";

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine Blink();

    Ref<Drawable> _renderer;
    float _minValue = 0.75f;
    float _maxValue = 1.25f;
    float _period = 1.5f; // Each way.
};

} // namespace dravelund
