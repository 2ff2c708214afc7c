#include "gameplay/combat/inventory/rarity_localization_table.h"

#include "engine/content/fields.h"

namespace dravelund {

void RarityLocalizationTable::Row::Describe(Fields& fields) {
    fields("name", Name).Required();
    fields("color", Tint);
}

void RarityLocalizationTable::Describe(Fields& fields) {
    fields("rarities", _rarities);
    fields.Check([this] { return _rarities.size() == Enumerators<RarityEnum>().size(); }, "lacks a rarity");
}

const RarityLocalizationTable::Row& RarityLocalizationTable::RowOf(RarityEnum rarityEnum) const {
    if (const Row* row = _rarities.Find(rarityEnum)) return *row;
    throw Error("rarityEnum is out of range: {0}", rarityEnum);
}

} // namespace dravelund
