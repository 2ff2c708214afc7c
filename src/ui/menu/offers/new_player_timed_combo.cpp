/*
 * Ties the hub's combo timer to the newcomer panel and to the saved purchase data. A click on the
 * timer opens the panel, and a purchase there comes back through OnPurchased, which presents the
 * rewards and removes the view. The saved bought event and an already unlocked hero remove it too,
 * without presenting anything. The factory makes the view from a template under the root it is
 * given.
 */
#include "ui/menu/offers/new_player_timed_combo.h"

#include "core/utils/instantiator.h"
#include "gameplay/actors/hero_data.h"
#include "meta/rewards/reward_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/shop/timed_iap_product_view.h"

namespace dravelund {

void NewPlayerTimedComboView::Describe(Fields& fields) {
    fields("timedIapProductView", _timedIapProductView).Required();
    fields("iapProductRegistry", _iapProductRegistry).Required();
    fields("product", _product).Required();
}

void NewPlayerTimedComboView::Inject(Container& services) {
    services.Inject(_storageService, _rewardService, _mainMenuContext);
}

void NewPlayerTimedComboView::Start() {
    IapStorageData& purchases = _storageService->User().Data().IapStorageData;
    _timedIapProductView->Setup(purchases.NewPlayerComboEndTime);
    _timedIapProductView->ButtonClickedEvent.Subscribe(this, [this] { _mainMenuContext->NewcomerOfferPanel().Open(); });
    _mainMenuContext->NewcomerOfferPanel().PurchaseSucceededEvent.Subscribe(this,
                                                                            &NewPlayerTimedComboView::OnPurchased);
    purchases.NewPlayerComboBoughtEvent.Subscribe(this, [this] { GetObject().Destroy(); });
}

void NewPlayerTimedComboView::OnEnable() {
    // Skipped while no storage is injected. Checked at each enabling, so a hero unlocked while the
    // view was disabled is noticed when it returns.
    if (_storageService && _storageService->HeroesProvider().IsUnlocked(_product->HeroData->CharacterId()))
        GetObject().Destroy();
}

void NewPlayerTimedComboView::OnPurchased(IapProductData& bought) {
    // Compared by address with the registry's combo, so that another product sold through the same
    // panel leaves the timer alone.
    if (&bought != _iapProductRegistry->NewPlayerComboProduct().Get()) return;
    // Must come first: the bought event's listener destroys this object, which is still needed to
    // present the purchase below.
    UnsubscribeFromBought();
    _mainMenuContext->NewcomerOfferPanel().PresentPurchase(*_rewardService, bought);
    GetObject().Destroy();
}

void NewPlayerTimedComboView::OnDestroy() {
    UnsubscribeFromBought();
}

// One view can come here twice, from OnPurchased and then from OnDestroy.
void NewPlayerTimedComboView::UnsubscribeFromBought() {
    if (_storageService) _storageService->User().Data().IapStorageData.NewPlayerComboBoughtEvent.Unsubscribe(this);
}

void NewPlayerTimedComboView::Dispose() {
    if (_timedIapProductView) _timedIapProductView->ButtonClickedEvent.Unsubscribe(this);
}

void NewPlayerTimedComboViewFactoryTemplateContext::Describe(Fields& fields) {
    fields("template", _template).Required();
}

Ref<NewPlayerTimedComboView> NewPlayerTimedComboViewFactory::Create(const Transform& root) const {
    return _instantiator.Instantiate(Ref<NewPlayerTimedComboView>(_templates.GetTemplate()), &root);
}

} // namespace dravelund
