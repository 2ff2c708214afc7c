/*
 * Finds a rarity's name key and colour through one static table of member pointers. Reading
 * content and answering queries use the same rows, so a new rarity needs its two members and one
 * row here.
 */
#include "gameplay/combat/inventory/rarity_localization_table.h"

#include "engine/content/fields.h"

#include <algorithm>

namespace dravelund {

std::span<const RarityLocalizationTable::Row> RarityLocalizationTable::Rows() {
    using Table = RarityLocalizationTable;
    static constexpr Row rows[] = {
        {RarityEnum::Common, "commonKey", "commonColor", &Table::_commonKey, &Table::_commonColor},
        {RarityEnum::Uncommon, "uncommonKey", "uncommonColor", &Table::_uncommonKey, &Table::_uncommonColor},
        {RarityEnum::Rare, "rareKey", "rareColor", &Table::_rareKey, &Table::_rareColor},
        {RarityEnum::Epic, "epicKey", "epicColor", &Table::_epicKey, &Table::_epicColor},
        {RarityEnum::Legendary, "legendaryKey", "legendaryColor", &Table::_legendaryKey, &Table::_legendaryColor},
    };
    return rows;
}

void RarityLocalizationTable::Describe(Fields& fields) {
    for (const Row& row : Rows()) {
        // A name key must be given in content; a colour may be left out.
        fields(row.KeyField, this->*row.Key).Required();
        fields(row.ColorField, this->*row.Tint);
    }
}

const RarityLocalizationTable::Row& RarityLocalizationTable::RowOf(RarityEnum rarityEnum) {
    // Searches by value, as the enumerators are weights and not indices: 50 finds the third row,
    // 60 finds none and throws.
    const auto row = std::ranges::find(Rows(), rarityEnum, &Row::Rarity);
    if (row == Rows().end()) throw Error("rarityEnum is out of range: {0}", rarityEnum);
    return *row;
}

} // namespace dravelund
