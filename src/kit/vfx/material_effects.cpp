/*
 * Animates single shader values on an image's own material. DissolveEffect runs once, when its
 * routine is started, while the looping effects share a base that starts Loop on enable and puts
 * the value back to 0 on disable. Shine and glitch differ only in their fields and their Loop.
 */
#include "kit/vfx/material_effects.h"

#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {
namespace {

void PlayIfAny(const AssetRef<AudioClipData>& sound) {
    if (sound) AudioManager::PlayAudioClip(sound);
}

} // namespace

void DissolveEffect::Describe(Fields& fields) {
    fields("image", _image).Required();
    fields("duration", _duration).Positive();
    fields("edgeColor", _edgeColor);
    fields("edgeWidth", _edgeWidth).Positive();
    fields("scale", _scale).Positive();
    fields("sound", _sound);
}

void DissolveEffect::SetProgress(float progress) const {
    _image->OwnMaterial().SetFloat("_DissolveAmount", progress);
}

Routine DissolveEffect::Dissolve() {
    PlayIfAny(_sound);
    // A picture may shine until it burns: it then takes the burn's material.
    if (const Ref<ShineEffect> shine = GetComponent<ShineEffect>()) shine->SetEnabled(false);
    Material& look = _image->OwnMaterial();
    // The shader is switched before its values are written. Nothing here switches it back, so the
    // image keeps the dissolve shader after the burn.
    look.SetShader("dissolve");
    look.SetColor("_DissolveOutlineColor", _edgeColor);
    look.SetFloat("_DissolveOutlineThickness", _edgeWidth);
    look.SetFloat("_Scale", _scale);
    co_await TweenExtensions::Progress(_duration, [this](float p) { SetProgress(p); });
}

void MaterialLoopEffect::Describe(Fields& fields) {
    fields("image", _image).Required();
    fields("interval", _interval).AtLeast(0);
    fields("sound", _sound);
}

void MaterialLoopEffect::SetValue(float value) const {
    _image->OwnMaterial().SetFloat(_uniform, value);
}

void MaterialLoopEffect::PlaySound() const {
    PlayIfAny(_sound);
}

void MaterialLoopEffect::OnEnable() {
    // Runs the derived effect's Loop, from its beginning at each enable.
    StartRoutine(Loop());
}

void MaterialLoopEffect::OnDisable() {
    // The loop can be cut off in mid-sweep or mid-burst; the reset keeps the picture from freezing
    // in that state. The image may already be gone by then.
    if (_image) SetValue(0);
}

void ShineEffect::Describe(Fields& fields) {
    MaterialLoopEffect::Describe(fields);
    fields("delay", _delay).AtLeast(0);
    // Above 0 because the interval may be 0, and the sweep is then all that spreads the endless
    // loop over time.
    fields("duration", _duration).Positive();
}

Routine ShineEffect::Loop() {
    // Clears any earlier value, so that nothing shows during the delay. The delay comes once per
    // enable, not before every sweep.
    SetValue(0);
    co_await WaitForSeconds(_delay);
    for (;;) {
        PlaySound();
        co_await TweenExtensions::Progress(_duration, [this](float p) { SetValue(p); });
        co_await WaitForSeconds(Interval());
    }
}

void GlitchEffect::Describe(Fields& fields) {
    MaterialLoopEffect::Describe(fields);
    fields("power", _power).AtLeast(0);
    fields("burst", _burst).Positive();
}

Routine GlitchEffect::Loop() {
    for (;;) {
        PlaySound();
        // There is no delay first: a tear shows as soon as the effect is enabled. It holds for the
        // burst, and only then does the pause begin; an interval of 5 gives pauses of 3 to 7
        // seconds.
        SetValue(_power);
        co_await WaitForSeconds(_burst);
        SetValue(0);
        // A steady beat would read as a blink; a tear should surprise.
        co_await WaitForSeconds(Interval() * Random::Range(0.6f, 1.4f));
    }
}

} // namespace dravelund
