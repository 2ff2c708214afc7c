/*
 * Shows and hides the shop in answer to events of its view model, and switches between the main
 * page and the book page. Initialize subscribes to the model and passes its services on to the
 * child panels; Dispose takes the same subscriptions back. Each Show starts on the main page,
 * decides which offers are visible and then runs a routine that lays the page out again. The back
 * button only asks the model to close: the root is hidden when the model's hide event arrives, or
 * when the book page was opened to hide on back.
 */
#include "ui/menu/shop/shop_view.h"

#include "engine/base/log.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "ui/menu/offers/shop_offer_views.h"
#include "ui/menu/shop/daily_ad_reward.h"
#include "ui/menu/shop/fast_selection.h"
#include "ui/menu/shop/purchasable_products_view.h"
#include "ui/menu/stockpile/reward_stockpile_widgets.h"
#include "ui/run/effects/flash_image_transition.h"

namespace dravelund {

void BookShopView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("backButton", _backButton).Required();
    fields("flashTransition", _flashTransition);
}

void BookShopView::Awake() {
    _backButton->OnClick.Subscribe(this, [this] { CloseRequestedEvent.Raise(); });
}

void BookShopView::Open() const {
    _root->SetActive(true);
    // The transition is an optional field, so the page also opens without one.
    if (_flashTransition) _flashTransition->StartTransition();
}

void ShopView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("backButton", _backButton).Required();
    fields("fastSelections", _fastSelections);
    fields("verticalContent", _verticalContent).Required();
    fields("openBookShopButton", _openBookShopButton).Required();
    fields("mainShopView", _mainShopView).Required();
    fields("bookShopView", _bookShopView).Required();
    fields("purchasableProductsView", _purchasableProductsView).Required();
    fields("newcomerShopOfferView", _newcomerShopOfferView);
    fields("rewardStockpilePanel", _rewardStockpilePanel).Required();
    fields("bookProducts", _bookProducts);
    fields("disableAdsOffer", _disableAdsOffer);
    fields("dailyAdRewardsPanel", _dailyAdRewardsPanel).Required();
    fields("dailyAdRewardSections", _dailyAdRewardSections);
}

void ShopView::Awake() {
    _root->SetActive(false);
    // Leaves the root active; hiding is left to the hide event.
    _backButton->OnClick.Subscribe(this, [this] { ViewModel().Close(); });
}

void ShopView::Start() {
    _openBookShopButton->OnClick.Subscribe(this, &ShopView::OpenBookShop);
    _bookShopView->CloseRequestedEvent.Subscribe(this, &ShopView::OpenMainPage);
}

void ShopView::OnDestroy() {
    // The button may already be gone when the shop is destroyed.
    if (_backButton) _backButton->OnClick.Unsubscribe(this);
}

void ShopView::Initialize() {
    ShopViewModel& model = ViewModel();
    model.OnShowRequestedEvent.Subscribe(this, &ShopView::Show);
    model.OnShowLibraryAndHideOnBackRequestedEvent.Subscribe(this, &ShopView::ShowLibraryAndHideOnBack);
    model.OnShowDailyRewardsRequestedEvent.Subscribe(this, [this] { StartRoutine(ScrollToDailyRewards()); });
    model.OnHideRequestedEvent.Subscribe(this, &ShopView::Hide);
    model.OnShowStockpileRequestedEvent.Subscribe(this, &ShopView::ShowStockpile);
    _rewardStockpilePanel->Initialize(model.RewardStockpileService);
    _purchasableProductsView->Initialize(model.StorageService);
    _dailyAdRewardsPanel->Setup();
    if (_disableAdsOffer) _disableAdsOffer->Setup();
}

void ShopView::Dispose() {
    // Without a view model there is nothing to unsubscribe from, and ViewModel() is not asked for
    // one.
    if (!HasViewModel()) return;
    ShopViewModel& model = ViewModel();
    // Must name the same events that Initialize subscribes to; one added there needs a place here
    // too.
    for (Event<>* event :
         {&model.OnShowRequestedEvent, &model.OnShowLibraryAndHideOnBackRequestedEvent,
          &model.OnShowDailyRewardsRequestedEvent, &model.OnHideRequestedEvent, &model.OnShowStockpileRequestedEvent})
        event->Unsubscribe(this);
}

void ShopView::Show() {
    const ShopViewModel& model = ViewModel();
    // Once shown, the new player's offer stays: after its purchase it moves to the bottom.
    if ((model.CanCreateNewcomersOfferProduct.Value() || model.DidBuyNewPlayerCombo()) && _newcomerShopOfferView)
        _newcomerShopOfferView->SetActive(true);
    _root->SetActive(true);
    OpenMainPage();
    // Read once for each Show, so books unlocked while the shop is open appear the next time it is
    // shown.
    const bool books = model.DisplayBookOffers();
    for (const Ref<GameObject>& book : _bookProducts)
        if (book) book->SetActive(books);
    StartRoutine(Relayout());
}

Routine ShopView::Relayout() {
    co_await NextFrame();
    // Switching the layout group off for one frame and on again in the next makes it arrange its
    // children anew, with the visibility that Show has just set.
    _verticalContent->SetEnabled(false);
    co_await NextFrame();
    _verticalContent->SetEnabled(true);
}

void ShopView::OpenBookShop() const {
    _mainShopView->SetActive(false);
    _bookShopView->Open();
}

void ShopView::OpenMainPage() const {
    _mainShopView->SetActive(true);
    _bookShopView->Close();
}

void ShopView::ShowLibraryAndHideOnBack() {
    // Show ends on the main page, so the book page has to be opened after it.
    Show();
    OpenBookShop();
    // Runs after the page handler, so the main page is back for the next visit.
    const auto once = std::make_shared<Subscription>();
    *once = _bookShopView->CloseRequestedEvent.Subscribe(this, [this, once] {
        // The subscription removes itself by its own token, which leaves the OpenMainPage handler
        // from Start in place. The token exists only once Subscribe has returned, so the handler
        // reaches it through a shared pointer.
        Hide();
        _bookShopView->CloseRequestedEvent.Unsubscribe(*once);
    });
}

Routine ShopView::ScrollToDailyRewards() {
    co_await WaitForSeconds(0.5f);
    // Brings the layout up to date before the scroll positions are worked out from it.
    Canvas::ForceUpdateCanvases();
    for (size_t i = 0; i < _fastSelections.size(); ++i) {
        // Selections and sections are paired by index. With two selections and one section, the
        // first still scrolls, then the error is logged and the routine ends.
        if (i >= _dailyAdRewardSections.size() || !_dailyAdRewardSections[i]) {
            Log::Error("Fix daily ad reward sections");
            co_return;
        }
        _fastSelections[i]->ScrollTo(*_dailyAdRewardSections[i]);
    }
}

void ShopView::ShowStockpile() const {
    Canvas::ForceUpdateCanvases();
    // The stockpile is the last section.
    for (const Ref<FastSelection>& selection : _fastSelections)
        if (selection && !selection->Items().empty()) selection->SelectItem(selection->Items().back());
}

} // namespace dravelund
