/*
 * Binds an item's plain name, its localisation key and its icon to content fields.
 */
#include "gameplay/combat/inventory/item_description.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace dravelund {

void ItemDescription::Describe(Fields& fields) {
    fields("itemName", ItemName);
    fields("nameKey", NameKey);
    fields("icon", Icon);
}

} // namespace dravelund
