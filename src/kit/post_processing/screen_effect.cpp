/*
 * Gives effects one way to reach their material and renderer passes. The values live in the
 * material itself, so the getters return what was last written there, and a routine can pick up
 * from the look it finds.
 */
#include "kit/post_processing/screen_effect.h"

#include "core/utils/forward_renderer_data_extensions.h"
#include "engine/content/fields.h"
#include "engine/render/material.h"

namespace dravelund {

void ScreenEffectLook::Describe(Fields& fields) {
    fields("forwardRendererData", _forwardRendererData).Required();
    fields("material", _material).Required();
}

void ScreenEffectLook::SwitchFeature(std::string_view name, bool on) const {
    EnableFeature(*_forwardRendererData, name, on);
}

void ScreenEffectLook::SwitchFeatureIfListed(std::string_view name, bool on) const {
    if (RendererFeature* feature = _forwardRendererData->FindFeature(name)) feature->Active = on;
}

void ScreenEffectLook::SetFloat(std::string_view name, float value) const {
    _material->SetFloat(name, value);
}

// A property the material lacks reads as 0, and a lacking scale as 1, which are neutral starting
// values.
float ScreenEffectLook::GetFloat(std::string_view name) const {
    return _material->Has(name) ? _material->GetFloat(name) : 0;
}

void ScreenEffectLook::SetScale(Vec2 scale) const {
    _material->SetVector("_Scale", {scale.x, scale.y, 0, 0});
    // A scale of 0.8 gives an offset of 0.1, so the middle stays put: 0.5 * 0.8 + 0.1 = 0.5.
    _material->SetVector("_Offset", {0.5f - 0.5f * scale.x, 0.5f - 0.5f * scale.y, 0, 0});
}

Vec2 ScreenEffectLook::GetScale() const {
    if (!_material->Has("_Scale")) return {1, 1};
    const Vec4 scale = _material->GetVector("_Scale");
    return {scale.x, scale.y};
}

} // namespace dravelund
