#pragma once

#include "engine/base/ref.h"

#include <limits>
#include <vector>

namespace dravelund::engine {
class Label;
}

namespace dravelund {

// Shows several automatically sized labels at the size of the one that had to shrink most.
class SameFontSizeGroup {
public:
    void Add(Ref<Label> label) { _labels.push_back(std::move(label)); }
    // In the next frame, once they have been laid out. The group need not last that long.
    void Fit(float maxValue = std::numeric_limits<float>::max()) const;

private:
    std::vector<Ref<Label>> _labels;
};

} // namespace dravelund
