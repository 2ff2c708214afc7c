/*
 * Binds the modifier lists to content and serves thoughts in two ways. A saved id is looked up in
 * the flat list, while a draw narrows step by step: colour picks a group, type picks one of its
 * two sets, and rarity picks the list that is sampled. The rules in Describe keep those sets and
 * lists from being empty, which the draw depends on.
 */
#include "meta/hero/mind_modifiers_registry.h"

#include "core/utils/sampling.h"
#include "engine/content/fields.h"

namespace dravelund {

void ModifierVariations::Describe(Fields& fields) {
    fields("modifiers", _modifiers);
}

void ThoughtModifierGeneration::Describe(Fields& fields) {
    fields("thoughtModifiers", _thoughtModifiers).NotEmpty();
    fields("ideaModifiers", _ideaModifiers).NotEmpty();
    // The loop in GetModifierFor ends only once it holds enough modifiers, and an empty list could
    // never supply them.
    fields.Check(
        [this] {
            const auto empty = [](const ModifierVariations& entry) { return entry.Modifiers().empty(); };
            return std::ranges::none_of(_thoughtModifiers, empty) && std::ranges::none_of(_ideaModifiers, empty);
        },
        "Every rarity needs something to draw.");
}

void MindModifiersRegistry::Describe(Fields& fields) {
    fields("modifiers", _modifiers).NotEmpty();
    fields("redThoughts", _redThoughts);
    fields("greenThoughts", _greenThoughts);
    fields("blueThoughts", _blueThoughts);
    fields("yellowThoughts", _yellowThoughts);
}

// Gives the first match in list order, or null when none has the id, so the result must be tested
// before use.
AssetRef<BaseMindModifier> MindModifiersRegistry::TryGetModifierById(const std::string& id) const {
    for (const auto modifier : _modifiers)
        if (modifier->Id == id) return modifier;
    return nullptr;
}

MindModifiers MindModifiersRegistry::GetModifierFor(ThoughtColor color, ThoughtType type, ThoughtRarity rarity,
                                                    int count) const {
    const ThoughtModifierGeneration& group = PickGroup(color);
    const std::vector<ModifierVariations>& variations =
        type == ThoughtType::Thought ? group.ThoughtModifiers() : group.IdeaModifiers();
    // With three lists, a rarity of value 4 takes list 1, as 4 % 3 is 1.
    const MindModifiers& choices =
        variations.at(static_cast<std::size_t>(IndexOf(rarity)) % variations.size()).Modifiers();
    MindModifiers drawn;
    // If each draw from a list of two gives both, a count of 5 grows the result to 2, 4, then 6,
    // and the resize cuts it to 5. A negative count skips the loop and gives an empty result.
    while (std::ssize(drawn) < count)
        std::ranges::copy(SampleUnique(choices, count), std::back_inserter(drawn));
    drawn.resize(std::max(count, 0));
    return drawn;
}

// The groups are paired with the colours by position, not by name.
const ThoughtModifierGeneration& MindModifiersRegistry::PickGroup(ThoughtColor colors) const {
    std::vector<const ThoughtModifierGeneration*> groups;
    if (HasColor(colors, ThoughtColor::Red)) groups.push_back(&_redThoughts);
    if (HasColor(colors, ThoughtColor::Green)) groups.push_back(&_blueThoughts);
    if (HasColor(colors, ThoughtColor::Blue)) groups.push_back(&_yellowThoughts);
    if (HasColor(colors, ThoughtColor::Yellow)) groups.push_back(&_greenThoughts);
    // For mixed colours one group is picked at random and serves the whole draw. A value with none
    // of the flags falls back to the red group.
    return groups.empty() ? _redThoughts : *SampleOne(groups);
}

} // namespace dravelund
