#pragma once

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"
#include "gameplay/combat/inventory/rarity.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

// The name and the colour of each rarity. Any other value throws.
class RarityLocalizationTable : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string GetRarityName(RarityEnum rarityEnum) const { return RowOf(rarityEnum).Name.GetString(); }
    Color GetRarityColor(RarityEnum rarityEnum) const { return RowOf(rarityEnum).Tint; }

private:
    struct Row {
        void Describe(Fields& fields);

        LocalizationKey Name;
        Color Tint;
    };

    const Row& RowOf(RarityEnum rarityEnum) const;

    OrderedMap<RarityEnum, Row> _rarities;
};

} // namespace dravelund
