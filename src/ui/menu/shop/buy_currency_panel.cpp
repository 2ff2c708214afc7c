/*
 * Fills eight tiles with currency packs, shows the four of one currency at a time, and turns a tap
 * into a store purchase. Setup binds the tiles to the registry's packs and routes their clicks to
 * Buy, so it has to run after injection and before the panel is shown. The Show methods meet in
 * ShowPage, and both answers from the store end in Close.
 */
#include "ui/menu/shop/buy_currency_panel.h"

#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "meta/rewards/reward_service.h"
#include "shell/localisation/localized_text.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/iap_service.h"
#include "ui/menu/shop/product_views.h"
#include "ui/menu/shop/products.h"

namespace dravelund {

void BuyCurrencyPanel::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("goldGroup", _goldGroup).Required();
    // Slots 0 to 3 run from small to very large, the same order in which Setup lists the packs.
    fields("smallGoldProduct", _goldProducts[0]).Required();
    fields("mediumGoldProduct", _goldProducts[1]).Required();
    fields("largeGoldProduct", _goldProducts[2]).Required();
    fields("veryLargeGoldProduct", _goldProducts[3]).Required();
    fields("keysGroup", _keysGroup).Required();
    fields("smallKeyProduct", _keyProducts[0]).Required();
    fields("mediumKeyProduct", _keyProducts[1]).Required();
    fields("largeKeyProduct", _keyProducts[2]).Required();
    fields("veryLargeKeyProduct", _keyProducts[3]).Required();
    fields("title", _title).Required();
    fields("notEnoughGoldKey", _notEnoughGoldKey);
    fields("notEnoughKeysKey", _notEnoughKeysKey);
    fields.Operation("Close", [this] { Close(); });
}

void BuyCurrencyPanel::Inject(Container& services) {
    services.Inject(_productsRegistry, _iapService, _rewardService);
}

// Tiles and packs are paired by position alone: 0 to 3 are gold and 4 to 7 are keys, so i = 5 puts
// the medium key pack on _keyProducts[1]. Reordering one list without the other would sell the
// wrong pack under a tile.
void BuyCurrencyPanel::Setup() {
    const IapProductRegistry& registry = *_productsRegistry;
    const std::array<AssetRef<CurrencyIapProduct>, 8> packs{
        registry.SmallGoldProduct(),     registry.MediumGoldProduct(),  registry.LargeGoldProduct(),
        registry.VeryLargeGoldProduct(), registry.SmallKeyProduct(),    registry.MediumKeyProduct(),
        registry.LargeKeyProduct(),      registry.VeryLargeKeyProduct()};
    for (int i = 0; i < 8; ++i) {
        PurchasableProductView& tile = *(i < 4 ? _goldProducts[i] : _keyProducts[i - 4]);
        if (packs[i]) tile.Setup(*packs[i]);
        tile.ButtonClickedEvent.Subscribe(this, &BuyCurrencyPanel::Buy);
    }
}

// A currency other than these two matches neither test, and the panel stays as it was.
void BuyCurrencyPanel::Show(CurrencyEnum currency) {
    if (currency == CurrencyEnum::Gold) ShowGoldPanel();
    if (currency == CurrencyEnum::Key) ShowKeysPanel();
}

void BuyCurrencyPanel::ShowGoldPanel() {
    ShowPage(true);
}

void BuyCurrencyPanel::ShowKeysPanel() {
    ShowPage(false);
}

void BuyCurrencyPanel::ShowPage(bool gold) {
    _goldGroup->SetActive(gold);
    _keysGroup->SetActive(!gold);
    _title->SetLocalizationKey(gold ? _notEnoughGoldKey : _notEnoughKeysKey);
    // Both arrays are lvalues of one type, so the conditional picks one by reference and copies no
    // tiles. Only the page about to be seen is refreshed, and the popup opens after that.
    for (const Ref<PurchasableProductView>& tile : gold ? _goldProducts : _keyProducts)
        tile->UpdateView();
    _root->Open();
}

void BuyCurrencyPanel::Close() const {
    _root->Close();
}

void BuyCurrencyPanel::Buy(ProductData& product) {
    // Tiles report a general ProductData; only a currency pack can be bought here, and another
    // kind is ignored.
    auto* pack = dynamic_cast<CurrencyIapProduct*>(&product);
    if (!pack) return;
    // Built before the purchase and captured by value, so the late callback does not need the
    // product reference.
    const CurrencyReward reward{pack->Currency(), float(pack->GetAmount())};
    // The store answers later, perhaps after the menu is gone.
    const Ref<BuyCurrencyPanel> self(*this);
    _iapService->Purchase(
        *pack, "not_enough_offer",
        [self, reward] {
            if (!self) return;
            self->_rewardService->ShowReward(reward);
            self->Close();
        },
        [self] {
            if (self) self->Close();
        });
}

} // namespace dravelund
