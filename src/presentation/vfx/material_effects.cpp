/*
 * Drives shader values on an image's own material from routines. The burn runs once for whoever
 * awaits it, while shine and glitch start their loops in OnEnable and put their value back to 0 in
 * OnDisable. A burn and a shine on one object would write to the same material, so the burn
 * disables the shine first.
 */
#include "presentation/vfx/material_effects.h"

#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_manager.h"

namespace dravelund {
namespace {

void PlayIfAny(const AssetRef<AudioClipData>& sound) {
    // Without a sound or an audio manager the effect simply runs in silence.
    if (sound && AudioManager::Exists()) AudioManager::PlayAudioClip(sound);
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
    // At 0 the picture is whole, at 1 it is gone. Restore passes 0 and leaves the dissolve shader
    // in place.
    _image->OwnMaterial().SetFloat("_DissolveAmount", progress);
}

Routine DissolveEffect::Dissolve() {
    PlayIfAny(_sound);
    // A picture may shine until it burns: it then takes the burn's material.
    if (const Ref<ShineEffect> shine = GetComponent<ShineEffect>()) shine->SetEnabled(false);
    Material& look = _image->OwnMaterial();
    // The shader comes first, as the values below are meant for it.
    look.SetShader("dissolve");
    look.SetColor("_DissolveOutlineColor", _edgeColor);
    look.SetFloat("_DissolveOutlineThickness", _edgeWidth);
    look.SetFloat("_Scale", _scale);
    co_await TweenExtensions::Progress(_duration, [this](float p) { SetProgress(p); });
}

void ShineEffect::Describe(Fields& fields) {
    fields("image", _image).Required();
    fields("delay", _delay).AtLeast(0);
    fields("duration", _duration).Positive();
    fields("interval", _interval).AtLeast(0);
    fields("sound", _sound);
}

void ShineEffect::OnEnable() {
    StartRoutine(Sweep());
}

void ShineEffect::OnDisable() {
    // A sweep cut short would otherwise leave its band on the picture. The image is checked
    // because it may be gone by the time the effect is disabled.
    if (_image) _image->OwnMaterial().SetFloat("_Progress", 0);
}

Routine ShineEffect::Sweep() {
    // Clears any earlier value, which would otherwise show throughout the delay.
    _image->OwnMaterial().SetFloat("_Progress", 0);
    co_await WaitForSeconds(_delay);
    // With the default values the first sweep starts after 0.3 seconds, and the next ones follow
    // 0.7 + 2.5 = 3.2 seconds from start to start.
    for (;;) {
        PlayIfAny(_sound);
        co_await TweenExtensions::Progress(_duration,
                                           [this](float p) { _image->OwnMaterial().SetFloat("_Progress", p); });
        co_await WaitForSeconds(_interval);
    }
}

void GlitchEffect::Describe(Fields& fields) {
    fields("image", _image).Required();
    fields("power", _power).AtLeast(0);
    fields("burst", _burst).Positive();
    fields("interval", _interval).AtLeast(0);
    fields("sound", _sound);
}

void GlitchEffect::OnEnable() {
    StartRoutine(Bursts());
}

void GlitchEffect::OnDisable() {
    // Disabling in the middle of a burst would otherwise leave the rows torn.
    if (_image) _image->OwnMaterial().SetFloat("_Power", 0);
}

Routine GlitchEffect::Bursts() {
    // The first burst comes at once. By default each lasts 0.25 seconds and is followed by a pause
    // of 0.96 to 2.24 seconds, which is 1.6 times 0.6 to 1.4.
    for (;;) {
        PlayIfAny(_sound);
        _image->OwnMaterial().SetFloat("_Power", _power);
        co_await WaitForSeconds(_burst);
        _image->OwnMaterial().SetFloat("_Power", 0);
        // A steady beat would read as a blink; a tear should surprise.
        co_await WaitForSeconds(_interval * Random::Range(0.6f, 1.4f));
    }
}

} // namespace dravelund
