#pragma once

#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "engine/ecs/filter.h"

namespace dravelund {

inline namespace KovexExtensions {

// Spreads costly work over frames: walks one of `parts` slices of the filter, the next one in the next frame.
// With fewer entities than parts it walks them all.
//
//     for (auto [enemy, brain] : ChunkIterate(_enemies, 4)) ...
template <class... Terms>
auto ChunkIterate(const Filter<Terms...>& filter, int parts, int offset = Time::FrameCount()) {
    const auto [first, last] = SplitInParts(filter.Count(), parts, offset);
    return filter.Slice(first, last + 1);
}

} // namespace KovexExtensions
} // namespace dravelund
