#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "gameplay/combat/inventory/rarity.h"
#include "shell/localisation/localization_key.h"

#include <span>

namespace dravelund {

// The name and the colour of each rarity. Any other value throws.
class RarityLocalizationTable : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string GetRarityName(RarityEnum rarityEnum) const { return (this->*RowOf(rarityEnum).Key).GetString(); }
    Color GetRarityColor(RarityEnum rarityEnum) const { return this->*RowOf(rarityEnum).Tint; }

private:
    // Where a rarity's name key and colour are kept, and what content calls them.
    struct Row {
        RarityEnum Rarity;
        std::string_view KeyField, ColorField;
        LocalizationKey RarityLocalizationTable::* Key;
        Color RarityLocalizationTable::* Tint;
    };

    static std::span<const Row> Rows();
    static const Row& RowOf(RarityEnum rarityEnum);

    LocalizationKey _commonKey, _uncommonKey, _rareKey, _epicKey, _legendaryKey;
    Color _commonColor, _uncommonColor, _rareColor, _epicColor, _legendaryColor;
};

} // namespace dravelund
