/*
 * Binds the shop entries of the heroes to their content fields and sets their limits: no negative
 * soul level, a product for each entry, and at least one entry.
 */
#include "meta/hero/characters_shop_registry.h"

#include "commerce/shop/product_data.h"
#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"

namespace dravelund {

void CharacterShopData::Describe(Fields& fields) {
    fields("defaultIsUnlock", _defaultIsUnlock);
    fields("soulLevelRequirement", _soulLevelRequirement).AtLeast(0);
    fields("purchasableItem", _purchasableItem).Required();
}

void CharactersShopRegistry::Describe(Fields& fields) {
    fields("characterShopItems", _characterShopItems).NotEmpty();
}

} // namespace dravelund
