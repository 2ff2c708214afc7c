#pragma once

#include "engine/content/fields.h"

namespace dravelund {

// In content: [min, max], or one number for both. Min may lie above Max.
struct FloatRange {
    FloatRange() = default;
    explicit FloatRange(float value) : Min(value), Max(value) {}
    FloatRange(float min, float max) : Min(min), Max(max) {}

    // Both ends included.
    float RandomValueInRange() const;
    bool operator==(const FloatRange&) const = default;

    float Min = 0, Max = 0;
};

// The ends of the slider that an authoring tool shows for a range field. An upper end below the lower one is raised
// to it.
struct FloatRangeSliderAttribute {
    FloatRangeSliderAttribute(float min, float max) : Min(min), Max(std::max(min, max)) {}

    const float Min, Max;
};

template <>
struct engine::Codec<FloatRange> {
    static void Read(FloatRange& range, const Node& node, const Reader& reader);
    // So that a field's range holds for both ends.
    static FieldValue Inspect(const FloatRange& range);
};

} // namespace dravelund
