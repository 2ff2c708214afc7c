#include "core/utils/float_range.h"

#include "engine/base/random.h"

namespace dravelund {

float FloatRange::RandomValueInRange() const {
    return Random::Range(Min, Max);
}

ValidationResult FloatRangeSliderAttribute::ValidateField(const Field& field, const std::type_info& target) const {
    if (field.Type->Id == typeid(FloatRange)) {
        const auto& range = *static_cast<const FloatRange*>(field.Value);
        if (std::min(range.Min, range.Max) >= Min && std::max(range.Min, range.Max) <= Max) return PassResult(target);
    }
    return FailResult(
        Format("Field \"{0}\" of {1} must be a range within {2} to {3}.", field.Name, TypeName(target), Min, Max),
        target);
}

void engine::Codec<FloatRange>::Read(FloatRange& range, const Node& node, const Reader& reader) {
    Vec2 ends;
    ReadValue(ends, node, reader);
    range = {ends.x, ends.y};
}

} // namespace dravelund
