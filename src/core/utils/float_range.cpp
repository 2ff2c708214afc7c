/*
 * Random draws from a range, and the codec that reads and describes one.
 */
#include "core/utils/float_range.h"

#include "engine/base/random.h"

namespace dravelund {

float FloatRange::RandomValueInRange() const {
    return Random::Range(Min, Max);
}

void engine::Codec<FloatRange>::Read(FloatRange& range, const Node& node, const Reader& reader) {
    Vec2 ends;
    ReadValue(ends, node, reader);
    // The order is kept: [5, 2] gives Min 5 and Max 2.
    range = {ends.x, ends.y};
}

FieldValue engine::Codec<FloatRange>::Inspect(const FloatRange& range) {
    // Sorted here, so that range reports 2 and 5.
    return {.Number = std::min(range.Min, range.Max), .GreatestNumber = std::max(range.Min, range.Max)};
}

} // namespace dravelund
