#pragma once

#include "meta/hero/thought.h"
#include "meta/hero/thought_generation_config.h"

#include <array>

namespace dravelund {

using IconsByRarity = std::array<AssetRef<Sprite>, 3>;

class ThoughtsIconsByGrade {
public:
    void Describe(Fields& fields);

    const IconsByRarity& Thoughts() const { return _thoughts; }
    const IconsByRarity& Ideas() const { return _ideas; }

private:
    IconsByRarity _thoughts, _ideas;
};

class ThoughtIconProvider : public Asset {
public:
    void Describe(Fields& fields) override;

    // Logs a thought that has no picture, and gives the default one.
    AssetRef<Sprite> GetIconForThought(const Thought& thought) const;
    // Empty when there is none.
    AssetRef<Sprite> GetIconForThought(const ThoughtGenerationConfig& config, ThoughtColor color) const;
    AssetRef<Sprite> GetSuperIdeaSprite(ThoughtColor colors) const;
    // None for a colour that is not one of the four.
    const ThoughtsIconsByGrade* TryGetIconsForColor(ThoughtColor color) const;
    AssetRef<Sprite> GetRarityIcon(ThoughtRarity rarity) const;

private:
    IconsByRarity _thoughtRarities;
    ThoughtsIconsByGrade _red, _green, _blue, _yellow;
    AssetRef<Sprite> _superIdeaRY, _superIdeaRG, _superIdeaRB, _superIdeaBY, _superIdeaGY, _superIdeaGB, _superIdeaRGBY;
    AssetRef<Sprite> _defaultIcon;
};

} // namespace dravelund
