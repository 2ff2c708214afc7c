/*
 * Adds the component types of the menu's offers to the type registry, all through one function.
 */
#include "ui/menu/offers/types.h"

#include "engine/scene/template.h"
#include "ui/menu/offers/book_offers.h"
#include "ui/menu/offers/eye_of_true_sight_animation.h"
#include "ui/menu/offers/new_player_timed_combo.h"
#include "ui/menu/offers/shop_offer_views.h"
#include "ui/menu/shop/timed_iap_product_view.h"

namespace dravelund {

// A new offer component has to be named in one of these lists, with its header included above.
void RegisterOfferTypes() {
    Types::Add<DisableAdsOfferPanelView, MidasOfferPanelView, NewcomerProductPanel>();
    Types::Add<DisableAdsShopOfferView, MidasShopOfferView, NewcomerShopOfferView>();
    Types::Add<MegaBookOfferPanelView, HeroDiaryOfferView, EyeOfTrueSightAnimation>();
    Types::Add<TimedIapProductView, NewPlayerTimedComboView, NewPlayerTimedComboViewFactoryTemplateContext>();
}

} // namespace dravelund
