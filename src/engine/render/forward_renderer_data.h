#pragma once

#include "engine/content/asset.h"
#include "engine/render/material.h"

#include <vector>

namespace dravelund::engine {

// A full-screen pass. If its shader reads _MainTex, that is the picture so far and the pass replaces it; any other is
// laid over the picture, which costs far less.
struct RendererFeature {
    std::string Name;
    AssetRef<Material> Look;
    bool Active = false;
    // Skipped while the quality level is lower.
    int MinQuality = 1;
    // A value of the material at which the pass leaves the picture as it is, such as a vignette's power of 0: it is
    // skipped while the value is 0, which spares a whole screen of pixels.
    std::string ShownBy;

    void Describe(Fields& fields);
    // Whether a frame drawn now runs it.
    bool IsShown() const;
};

// The passes that a camera runs, in order, after the world and before the overlay.
class ForwardRendererData : public Asset {
public:
    std::vector<RendererFeature> Features;

    void Describe(Fields& fields) override;
    // The first of exactly that name, or null.
    RendererFeature* FindFeature(std::string_view name);
    const RendererFeature* FindFeature(std::string_view name) const;
};

} // namespace dravelund::engine
