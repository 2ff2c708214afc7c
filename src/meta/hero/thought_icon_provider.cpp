/*
 * Picks the sprite for a thought from its type, rarity and colours, out of sprites bound by name
 * in Describe. A lookup for a thought goes through the config overload, which sends super ideas to
 * a choice by colour mix and the other types to a set by single colour, then by grade and rarity.
 * These inner lookups give null when nothing fits, and the thought overload turns that into a log
 * line and the default icon. The lookups are const and share no state but the bound sprites.
 */
#include "meta/hero/thought_icon_provider.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace dravelund {
namespace {

// Holds when IndexOf gives back the rarity's own number. Both lookups by rarity test it before
// they index an array of three.
bool IsKnown(ThoughtRarity rarity) {
    return IndexOf(rarity) == static_cast<int>(rarity);
}

} // namespace

void ThoughtsIconsByGrade::Describe(Fields& fields) {
    fields("thoughts", _thoughts).Required();
    fields("ideas", _ideas).Required();
}

void ThoughtIconProvider::Describe(Fields& fields) {
    fields("thoughtRarities", _thoughtRarities).Required();
    // The four colour sets carry no Required here; the two fields inside each of them do.
    fields("red", _red);
    fields("green", _green);
    fields("blue", _blue);
    fields("yellow", _yellow);
    fields("superIdeaRY", _superIdeaRY).Required();
    fields("superIdeaRG", _superIdeaRG).Required();
    fields("superIdeaRB", _superIdeaRB).Required();
    fields("superIdeaBY", _superIdeaBY).Required();
    fields("superIdeaGY", _superIdeaGY).Required();
    fields("superIdeaGB", _superIdeaGB).Required();
    fields("superIdeaRGBY", _superIdeaRGBY).Required();
    fields("defaultIcon", _defaultIcon).Required();
}

const ThoughtsIconsByGrade* ThoughtIconProvider::TryGetIconsForColor(ThoughtColor color) const {
    switch (color) {
    case ThoughtColor::Red: return &_red;
    case ThoughtColor::Yellow: return &_yellow;
    case ThoughtColor::Green: return &_green;
    case ThoughtColor::Blue: return &_blue;
    default: return nullptr;
    }
}

AssetRef<Sprite> ThoughtIconProvider::GetIconForThought(const Thought& thought) const {
    if (const auto icon = GetIconForThought({thought.Type, thought.Rarity}, thought.Colors)) return icon;
    Log::Error("Missing sprite for color combination {0} {1}", thought.Colors, thought.Type);
    return _defaultIcon;
}

AssetRef<Sprite> ThoughtIconProvider::GetIconForThought(const ThoughtGenerationConfig& config,
                                                        ThoughtColor color) const {
    if (config.Type() == ThoughtType::SuperIdea) return GetSuperIdeaSprite(color);
    const ThoughtsIconsByGrade* icons = TryGetIconsForColor(color);
    // A Thought or Idea with mixed colours has no set, so red with yellow ends in null here.
    if (!icons || !IsKnown(config.Rarity())) return nullptr;
    return (config.Type() == ThoughtType::Thought ? icons->Thoughts() : icons->Ideas())[IndexOf(config.Rarity())];
}

// By the exact value of the colours: 3 is red and yellow, 15 all four.
AssetRef<Sprite> ThoughtIconProvider::GetSuperIdeaSprite(ThoughtColor colors) const {
    // The cases are sums of single colours: red 1, yellow 2, green 4, blue 8, so 6 is green with
    // yellow. One colour alone, or a mix of three such as 7, gives null.
    switch (static_cast<int>(colors)) {
    case 3: return _superIdeaRY;
    case 5: return _superIdeaRG;
    case 9: return _superIdeaRB;
    case 10: return _superIdeaBY;
    case 6: return _superIdeaGY;
    case 12: return _superIdeaGB;
    case 15: return _superIdeaRGBY;
    default: return nullptr;
    }
}

AssetRef<Sprite> ThoughtIconProvider::GetRarityIcon(ThoughtRarity rarity) const {
    if (IsKnown(rarity)) return _thoughtRarities[IndexOf(rarity)];
    Log::Error("Rarity out of range. {0}", rarity);
    // A bad rarity gets the first rarity's icon, not null and not the default icon.
    return _thoughtRarities[0];
}

} // namespace dravelund
