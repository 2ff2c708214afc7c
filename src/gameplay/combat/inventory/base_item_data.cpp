#include "gameplay/combat/inventory/base_item_data.h"

#include "engine/content/fields.h"

namespace dravelund {

void BaseItemData::Describe(Fields& fields) {
    fields("itemRarity", ItemRarity);
}

} // namespace dravelund
