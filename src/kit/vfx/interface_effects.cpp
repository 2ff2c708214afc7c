/*
 * Drives interface visuals through materials and label text. The veil changes only when SetPower
 * is called, the glow pulses in an endless routine started on enable, and the label mixer
 * reshuffles what its label shows a frame after enabling and on each change of the localized text.
 */
#include "kit/vfx/interface_effects.h"

#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localized_text.h"

#include <cmath>
#include <string>

namespace dravelund {
namespace {

// Quintic, in and out.
float EaseInOutQuint(float share) {
    // The halves meet at 0.5: a share of 0.25 gives about 0.016, 0.5 gives 0.5 and 0.75 about
    // 0.984.
    return share < 0.5f ? 16 * std::pow(share, 5.f) : 1 - std::pow(2 - 2 * share, 5.f) / 2;
}

// The text's characters, each whole, in a new order.
std::string Jumbled(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        // In UTF-8 a byte of the form 10xxxxxx continues the character before it. Keeping such
        // bytes together moves a two-byte "é" as one; split, it would become invalid text.
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(at, length));
        at += length;
    }
    Shuffle(characters);
    std::string jumbled;
    for (const std::string& character : characters)
        jumbled += character;
    return jumbled;
}

} // namespace

void VignetteController::Describe(Fields& fields) {
    fields("image", _image).Required();
}

void VignetteController::SetPower(float power) {
    // Power only records the last value set; writing to it directly does not change the veil.
    Power = power;
    _image->OwnMaterial().SetColor("_Color", Color::Black.WithAlpha(power));
}

void GradientFadeShaderEffect::Describe(Fields& fields) {
    fields("renderer", _renderer).Required();
    fields("minValue", _minValue);
    fields("maxValue", _maxValue);
    // One way takes a period, so a full pulse takes two.
    fields("period", _period).Positive();
}

void GradientFadeShaderEffect::OnEnable() {
    StartRoutine(Pulse());
}

Routine GradientFadeShaderEffect::Pulse() {
    Material& look = _renderer->OwnMaterial();
    // The coroutine's frame keeps look alive across the waits, so a reference will do. from and to
    // end with this call and must be copied.
    const auto towards = [&](float from, float to) {
        return TweenExtensions::Progress(_period, [&look, from, to](float share) {
            look.SetFloat("_Power", from + EaseInOutQuint(share) * (to - from));
        });
    };
    for (;;) {
        co_await towards(_minValue, _maxValue);
        co_await towards(_maxValue, _minValue);
    }
}

void RichLabelMixComponent::Describe(Fields& fields) {
    fields("label", _label).Required();
    fields("localizedText", _localizedText);
}

void RichLabelMixComponent::Start() {
    if (TextMixController::Exists()) _mixController = &TextMixController::GetInstance();
    if (_localizedText) _localizedText->OnTextChangedEvent.Subscribe(this, [this](LocalizedText&) { Mix(); });
}

void RichLabelMixComponent::OnEnable() {
    StartRoutine(MixNextFrame());
}

Routine RichLabelMixComponent::MixNextFrame() {
    // Mix needs the controller that Start looks up; the wait gives Start time to run.
    co_await NextFrame();
    Mix();
}

void RichLabelMixComponent::Mix() const {
    // The unmixed text is not kept, so switching MixEnabled off does not by itself restore the
    // label.
    if (_mixController && _mixController->MixEnabled.Value()) _label->SetText(Jumbled(_label->Text()));
}

} // namespace dravelund
