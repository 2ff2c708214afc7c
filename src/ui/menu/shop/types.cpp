/*
 * Adds the shop's product types, together with the test purchase, stats and artefact description
 * types, to the engine's type registry. Everything is done by one call to RegisterShopTypes.
 */
#include "ui/menu/shop/types.h"

#include "commerce/shop/product_data.h"
#include "ui/menu/legend/artefact_description_panel.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/stats/stats_view.h"

namespace dravelund {

void RegisterShopTypes() {
    Types::Add<BookProduct, CurrencyIapProduct, AmbitionExperienceProduct, DisableAdsProduct, HandOfMidasIapProduct,
               GoldMidasComboProduct, NewPlayerComboProduct, HeroDiaryProduct, MegaBookIapProduct,
               IapProductRegistry>();
    Types::Add<LocalStoreSettings, TestPurchasePanel>();
    Types::Add<StatsView, DamageTypeImagesSo>();
    Types::Add<ArtefactDescriptionPanel>();
}

} // namespace dravelund
