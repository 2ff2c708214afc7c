#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"

#include <string_view>

namespace dravelund {

namespace engine {
class Fields;
class ForwardRendererData;
class Material;
} // namespace engine

// What a full-screen effect works on: its material, and the renderer whose named passes show it.
class ScreenEffectLook {
public:
    ScreenEffectLook() = default;
    // Over an effect that keeps the two under names of its own.
    ScreenEffectLook(AssetRef<ForwardRendererData> forwardRendererData, AssetRef<Material> material)
        : _forwardRendererData(forwardRendererData), _material(material) {}

    void Describe(Fields& fields);

    // An unknown name is logged.
    void SwitchFeature(std::string_view name, bool on) const;
    // The same, but a pass that the renderer lacks is skipped without a word.
    void SwitchFeatureIfListed(std::string_view name, bool on) const;
    Material& Look() const { return *_material; }
    void SetFloat(std::string_view name, float value) const;
    float GetFloat(std::string_view name) const;

    // Writes "_Scale" and the "_Offset" that keeps the scaling centred on the screen.
    void SetScale(Vec2 scale) const;
    Vec2 GetScale() const;

private:
    AssetRef<ForwardRendererData> _forwardRendererData;
    AssetRef<Material> _material;
};

} // namespace dravelund
