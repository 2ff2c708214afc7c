#pragma once

#include "meta/hero/base_mind_modifier.h"
#include "shell/storage/records/thought_kinds.h"

#include <vector>

namespace dravelund {

using MindModifiers = std::vector<AssetRef<BaseMindModifier>>;

// The modifiers that one rarity draws from.
class ModifierVariations {
public:
    void Describe(Fields& fields);

    const MindModifiers& Modifiers() const { return _modifiers; }

private:
    MindModifiers _modifiers;
};

class ThoughtModifierGeneration {
public:
    void Describe(Fields& fields);

    // A list to draw from for each rarity, taken round by the rarity's value. Super ideas draw as ideas.
    const std::vector<ModifierVariations>& ThoughtModifiers() const { return _thoughtModifiers; }
    const std::vector<ModifierVariations>& IdeaModifiers() const { return _ideaModifiers; }

private:
    std::vector<ModifierVariations> _thoughtModifiers, _ideaModifiers;
};

// Every modifier that a thought can carry, and which ones a new thought draws from.
class MindModifiersRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<BaseMindModifier> TryGetModifierById(const std::string& id) const;
    // From the lists of one of the colours. They repeat only when the list is too short.
    MindModifiers GetModifierFor(ThoughtColor color, ThoughtType type, ThoughtRarity rarity, int count) const;

    const MindModifiers& Modifiers() const { return _modifiers; }

private:
    const ThoughtModifierGeneration& PickGroup(ThoughtColor colors) const;

    MindModifiers _modifiers;
    ThoughtModifierGeneration _redThoughts, _greenThoughts, _blueThoughts, _yellowThoughts;
};

} // namespace dravelund
