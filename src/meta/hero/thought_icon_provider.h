#pragma once

#include "engine/base/ordered_map.h"
#include "meta/hero/thought.h"
#include "meta/hero/thought_generation_config.h"

#include <array>

namespace dravelund {

using IconsByRarity = std::array<AssetRef<Sprite>, 3>;

struct ThoughtsIconsByGrade {
    void Describe(Fields& fields);

    IconsByRarity Thoughts, Ideas;
};

class ThoughtIconProvider : public Asset {
public:
    void Describe(Fields& fields) override;

    // Logs a thought that has no picture, and gives the default one.
    AssetRef<Sprite> GetIconForThought(const Thought& thought) const;
    // Empty when there is none.
    AssetRef<Sprite> GetIconForThought(const ThoughtGenerationConfig& config, ThoughtColor color) const;
    AssetRef<Sprite> GetSuperIdeaSprite(ThoughtColor colors) const;
    const ThoughtsIconsByGrade* TryGetIconsForColor(ThoughtColor color) const { return _byColor.Find(color); }
    AssetRef<Sprite> GetRarityIcon(ThoughtRarity rarity) const;

private:
    struct SuperIdeaIcon {
        void Describe(Fields& fields);

        std::vector<ThoughtColor> Colors;
        AssetRef<Sprite> Icon;
    };

    IconsByRarity _thoughtRarities;
    OrderedMap<ThoughtColor, ThoughtsIconsByGrade> _byColor;
    std::vector<SuperIdeaIcon> _superIdeas;
    AssetRef<Sprite> _defaultIcon;
};

} // namespace dravelund
