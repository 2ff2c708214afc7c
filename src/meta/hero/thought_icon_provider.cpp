#include "meta/hero/thought_icon_provider.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

#include <numeric>

namespace dravelund {
namespace {

bool IsKnown(ThoughtRarity rarity) {
    return IndexOf(rarity) == static_cast<int>(rarity);
}

} // namespace

void ThoughtsIconsByGrade::Describe(Fields& fields) {
    fields("thoughts", Thoughts).Required();
    fields("ideas", Ideas).Required();
}

void ThoughtIconProvider::SuperIdeaIcon::Describe(Fields& fields) {
    fields("colors", Colors).NotEmpty();
    fields("icon", Icon).Required();
}

void ThoughtIconProvider::Describe(Fields& fields) {
    fields("thoughtRarities", _thoughtRarities).Required();
    fields("byColor", _byColor).NotEmpty();
    fields("superIdeas", _superIdeas).NotEmpty();
    fields("defaultIcon", _defaultIcon).Required();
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
    if (!icons || !IsKnown(config.Rarity())) return nullptr;
    return (config.Type() == ThoughtType::Thought ? icons->Thoughts : icons->Ideas)[IndexOf(config.Rarity())];
}

AssetRef<Sprite> ThoughtIconProvider::GetSuperIdeaSprite(ThoughtColor colors) const {
    for (const SuperIdeaIcon& entry : _superIdeas)
        if (std::accumulate(entry.Colors.begin(), entry.Colors.end(), ThoughtColor{}, std::bit_or()) == colors)
            return entry.Icon;
    return nullptr;
}

AssetRef<Sprite> ThoughtIconProvider::GetRarityIcon(ThoughtRarity rarity) const {
    if (IsKnown(rarity)) return _thoughtRarities[IndexOf(rarity)];
    Log::Error("Rarity out of range. {0}", rarity);
    return _thoughtRarities[0];
}

} // namespace dravelund
