/*
 * Fills the shop tiles with products from a registry and opens a details panel for the tile that
 * is clicked. Initialize needs the registry injected first; it keeps the storage service, sets up
 * the tiles, listens for purchases and refreshes. A click hands the tile's product to one of two
 * panels, and a purchase that succeeds in either leads back to Refresh. Refresh also runs on
 * enabling, and moves bought offers down according to flags in the user's storage.
 */
#include "ui/menu/shop/purchasable_products_view.h"

#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/product_details_panel.h"
#include "ui/menu/shop/product_views.h"

namespace dravelund {

namespace {

// Shares its order with Tiles() and with the product list in SetupTiles, since the three are
// matched by index alone: index 4 is the small key in each. A new tile needs the same position in
// all of them and a higher TileCount.
constexpr std::array<const char*, PurchasableProductsView::TileCount> TileNames{
    "smallGoldProduct",   "mediumGoldProduct", "largeGoldProduct", "veryLargeGoldProduct",
    "smallKeyProduct",    "mediumKeyProduct",  "largeKeyProduct",  "veryLargeKeyProduct",
    "redBookProduct",     "greenBookProduct",  "blueBookProduct",  "yellowBookProduct",
    "regularBookProduct", "mindBookProduct",   "rareBookProduct",  "goldBookProduct"};

void MoveToEnd(const std::vector<Ref<Transform>>& transforms) {
    // Going through the list in order keeps the group's own order at the end: moving A and then B
    // leaves A before B.
    for (const Ref<Transform>& transform : transforms)
        if (transform) transform->GetObject().SetAsLastSibling();
}

} // namespace

void PurchasableProductsView::Describe(Fields& fields) {
    const auto tiles = Tiles();
    for (int i = 0; i < TileCount; ++i)
        fields(TileNames[i], *tiles[i]).Required();
    fields("iapProductPanel", _iapProductPanel).Required();
    fields("bookProductPanel", _bookProductPanel).Required();
    fields("midasGroupTransforms", _midasGroupTransforms);
    fields("newcomerOfferGroupTransforms", _newcomerOfferGroupTransforms);
}

void PurchasableProductsView::Inject(Container& services) {
    services.Inject(_iapProductRegistry);
}

void PurchasableProductsView::Initialize(IStorageService& storageService) {
    _storageService = &storageService;
    try {
        SetupTiles();
    } catch (...) {
        // The tiles after the faulty one stay empty; the rest of the shop still works.
        Log::Exception();
    }
    for (ProductDetailsPanel* panel :
         {_iapProductPanel.Get(), static_cast<ProductDetailsPanel*>(_bookProductPanel.Get())})
        panel->PurchaseSucceededEvent.Subscribe(this, [this](ProductData&) { Refresh(); });
    Refresh();
}

void PurchasableProductsView::SetupTiles() {
    const IapProductRegistry& registry = *_iapProductRegistry;
    const std::array<ProductData*, TileCount> products{
        registry.SmallGoldProduct().Get(),     registry.MediumGoldProduct().Get(),   registry.LargeGoldProduct().Get(),
        registry.VeryLargeGoldProduct().Get(), registry.SmallKeyProduct().Get(),     registry.MediumKeyProduct().Get(),
        registry.LargeKeyProduct().Get(),      registry.VeryLargeKeyProduct().Get(), registry.RedBookProduct().Get(),
        registry.GreenBookProduct().Get(),     registry.BlueBookProduct().Get(),     registry.YellowBookProduct().Get(),
        registry.RegularBookProduct().Get(),   registry.MindBookProduct().Get(),     registry.RareBookProduct().Get(),
        registry.GoldBookProduct().Get()};
    const auto tiles = Tiles();
    for (int i = 0; i < TileCount; ++i) {
        if (!products[i]) throw Error("The shop has no product for its {0}", TileNames[i]);
        (*tiles[i])->Setup(*products[i]);
        (*tiles[i])->ButtonClickedEvent.Subscribe(this, &PurchasableProductsView::OnTileClicked);
    }
}

void PurchasableProductsView::OnEnable() {
    Refresh();
}

void PurchasableProductsView::Refresh() {
    // OnEnable can run before Initialize has supplied the storage service; the refresh at the end
    // of Initialize then does the work.
    if (!_storageService) return;
    const IapStorageData& iap = _storageService->User().Data().IapStorageData;
    if (iap.DidBuyNewPlayerCombo) MoveToEnd(_newcomerOfferGroupTransforms);
    // The combo moves both groups. Where they share a parent, the Midas group ends up lowest
    // because it is moved last.
    if (iap.DidBuyMidas || iap.DidBuyNewPlayerCombo) MoveToEnd(_midasGroupTransforms);
    for (const Ref<PurchasableProductView>* tile : Tiles())
        (*tile)->UpdateView();
}

void PurchasableProductsView::OnTileClicked(ProductData& product) {
    // The product's runtime type picks the panel: a BookProduct gets the book panel, and
    // everything else falls to the IAP panel.
    ProductDetailsPanel& panel = dynamic_cast<BookProduct*>(&product)
                                     ? *_bookProductPanel
                                     : static_cast<ProductDetailsPanel&>(*_iapProductPanel);
    // The panel is given its product before it opens, so it does not open on the one from an
    // earlier click.
    panel.Setup(product, "store");
    panel.Open();
}

} // namespace dravelund
