#include "engine/render/forward_renderer_data.h"

#include "engine/content/fields.h"

namespace dravelund::engine {

void RendererFeature::Describe(Fields& fields) {
    fields("name", Name).Required();
    fields("material", Look).Required();
    fields("active", Active);
    fields("minQuality", MinQuality).AtLeast(0);
    fields("shownBy", ShownBy);
}

void ForwardRendererData::Describe(Fields& fields) {
    fields("features", Features);
}

RendererFeature* ForwardRendererData::FindFeature(std::string_view name) {
    const auto found = std::ranges::find(Features, name, &RendererFeature::Name);
    return found == Features.end() ? nullptr : &*found;
}

} // namespace dravelund::engine
