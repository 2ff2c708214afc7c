#pragma once

#include "engine/base/namespaces.h"
#include "shell/storage/records/thought_kinds.h"

namespace dravelund {

namespace engine {
class Fields;
}

// What kind of thought to make.
class ThoughtGenerationConfig {
public:
    ThoughtGenerationConfig() = default;
    // Of one of the four colours, at random.
    ThoughtGenerationConfig(ThoughtType type, ThoughtRarity rarity)
        : _randomColor(true), _type(type), _rarity(rarity) {}
    ThoughtGenerationConfig(ThoughtColor color, ThoughtType type, ThoughtRarity rarity, float energyMlt)
        : _color(color), _type(type), _rarity(rarity), _energyMlt(energyMlt) {}

    void Describe(Fields& fields);

    bool RandomColor() const { return _randomColor; } // One of the four, in place of Color.
    ThoughtColor Color() const { return _color; }
    ThoughtType Type() const { return _type; }
    ThoughtRarity Rarity() const { return _rarity; }
    float EnergyMlt() const { return _energyMlt; } // The share of its capacity that it starts with.

private:
    bool _randomColor = false;
    ThoughtColor _color = ThoughtColor::Red;
    ThoughtType _type = ThoughtType::Thought;
    ThoughtRarity _rarity = ThoughtRarity::Common;
    float _energyMlt = 1;
};

} // namespace dravelund
