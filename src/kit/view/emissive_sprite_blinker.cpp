/*
 * Moves the emission of the renderer's material up and down between two values, from OnEnable
 * until OnDisable stops the routine.
 */
#include "kit/view/emissive_sprite_blinker.h"

#include "core/utils/tweens.h"
#include "engine/render/drawable.h"
#include "engine/scene/template.h"

namespace dravelund {

void EmissiveSpriteBlinker::Describe(Fields& fields) {
    fields("renderer", _renderer).Required();
    fields("minValue", _minValue);
    fields("maxValue", _maxValue);
    fields("period", _period).Positive();
}

void EmissiveSpriteBlinker::OnEnable() {
    StartRoutine(Blink());
}

Routine EmissiveSpriteBlinker::Blink() {
    const auto shine = [this](float share) {
        _renderer->OwnMaterial().SetFloat(EmissionPower, Lerp(_minValue, _maxValue, share));
    };
    // With the default period a full throb takes 3 s. A period of 0 would end the loop after one
    // pass instead of repeating it without end.
    do {
        co_await TweenExtensions::Progress(_period, shine);
        co_await TweenExtensions::ReverseProgress(_period, shine);
    } while (_period > 0);
}

} // namespace dravelund
