#pragma once

#include "engine/base/namespaces.h"
#include "shell/storage/records/thought_kinds.h"

namespace dravelund {

namespace engine {
class Fields;
}

// What kind of thought to make.
struct ThoughtGenerationConfig {
    void Describe(Fields& fields);

    ThoughtColor Color = ThoughtColor::Red;
    ThoughtType Type = ThoughtType::Thought;
    ThoughtRarity Rarity = ThoughtRarity::Common;
    float EnergyMlt = 1;      // The share of its capacity that it starts with.
    bool RandomColor = false; // One of the four, in place of Color.
};

} // namespace dravelund
