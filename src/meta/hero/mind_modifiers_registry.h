#pragma once

#include "meta/hero/base_mind_modifier.h"
#include "shell/storage/records/thought_kinds.h"

#include <array>
#include <vector>

namespace dravelund {

using MindModifiers = std::vector<AssetRef<BaseMindModifier>>;

class ThoughtModifierGeneration {
public:
    void Describe(Fields& fields);

    // A list to draw from for each rarity. Super ideas draw as ideas.
    const std::array<MindModifiers, 3>& ThoughtModifiers() const { return _thoughtModifiers; }
    const std::array<MindModifiers, 3>& IdeaModifiers() const { return _ideaModifiers; }

private:
    std::array<MindModifiers, 3> _thoughtModifiers, _ideaModifiers;
};

// Every modifier that a thought can carry, and which ones a new thought draws from.
class MindModifiersRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<BaseMindModifier> TryGetModifierById(const std::string& id) const;
    // From the lists of one of the colours. They repeat only when the list is too short.
    MindModifiers GetModifierFor(ThoughtColor color, ThoughtType type, ThoughtRarity rarity, int count) const;

    MindModifiers Modifiers;

private:
    const ThoughtModifierGeneration& PickGroup(ThoughtColor colors) const;

    ThoughtModifierGeneration _redThoughts, _greenThoughts, _blueThoughts, _yellowThoughts;
};

} // namespace dravelund
