#pragma once

#include "engine/base/log.h"
#include "engine/render/forward_renderer_data.h"

namespace dravelund {
inline namespace ForwardRendererDataExtensions {

// Switches a full-screen pass by its exact name. An unknown name is only logged.
inline void EnableFeature(ForwardRendererData& renderer, std::string_view featureName, bool value) {
    if (RendererFeature* feature = renderer.FindFeature(featureName))
        feature->Active = value;
    else
        Log::Error("Could not find render feature with name {0} in renderer {1}", featureName, renderer.Name());
}

} // namespace ForwardRendererDataExtensions
} // namespace dravelund
