/*
 * Binds the authored settings of full-screen passes, decides whether one runs in the present
 * frame, and finds them by name.
 */
#include "engine/render/forward_renderer_data.h"

#include "engine/content/fields.h"
#include "engine/render/display.h"

namespace dravelund::engine {

void RendererFeature::Describe(Fields& fields) {
    fields("name", Name).Required();
    fields("material", Look).Required();
    fields("active", Active);
    fields("minQuality", MinQuality).AtLeast(0);
    fields("shownBy", ShownBy);
}

bool RendererFeature::IsShown() const {
    // The order matters: Look is known to be set before its value is read. GetFloat throws for a
    // value the material lacks, so a non-empty ShownBy must name one it has.
    return Active && Look && MinQuality <= Display::QualityLevel() && (ShownBy.empty() || Look->GetFloat(ShownBy) != 0);
}

void ForwardRendererData::Describe(Fields& fields) {
    fields("features", Features);
}

RendererFeature* ForwardRendererData::FindFeature(std::string_view name) {
    const auto found = std::ranges::find(Features, name, &RendererFeature::Name);
    return found == Features.end() ? nullptr : &*found;
}

const RendererFeature* ForwardRendererData::FindFeature(std::string_view name) const {
    return const_cast<ForwardRendererData*>(this)->FindFeature(name);
}

} // namespace dravelund::engine
