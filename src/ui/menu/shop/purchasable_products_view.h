#pragma once

#include "engine/scene/component.h"

#include <array>

namespace dravelund {

class BookProductDetailsPanel;
class IapProductRegistry;
class IStorageService;
class ProductData;
class ProductDetailsPanel;
class PurchasableProductView;

// The shop's gold, key and book tiles, and the two panels that a tile opens.
class PurchasableProductsView : public Component {
public:
    static constexpr int TileCount = 16;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(IStorageService& storageService);
    // Offers already bought go to the bottom of their groups; prices and amounts are read again.
    void Refresh();

private:
    void OnEnable() override;
    void SetupTiles();
    void OnTileClicked(ProductData& product);

    Ref<IapProductRegistry> _iapProductRegistry;
    // Gold small to very large, keys small to very large, then the red, green, blue, yellow, regular, mind, rare and
    // gold books.
    std::array<Ref<PurchasableProductView>*, TileCount> Tiles() {
        return {&_smallGoldProduct,   &_mediumGoldProduct, &_largeGoldProduct, &_veryLargeGoldProduct,
                &_smallKeyProduct,    &_mediumKeyProduct,  &_largeKeyProduct,  &_veryLargeKeyProduct,
                &_redBookProduct,     &_greenBookProduct,  &_blueBookProduct,  &_yellowBookProduct,
                &_regularBookProduct, &_mindBookProduct,   &_rareBookProduct,  &_goldBookProduct};
    }

    Ref<PurchasableProductView> _smallGoldProduct, _mediumGoldProduct, _largeGoldProduct, _veryLargeGoldProduct,
        _smallKeyProduct, _mediumKeyProduct, _largeKeyProduct, _veryLargeKeyProduct, _redBookProduct, _greenBookProduct,
        _blueBookProduct, _yellowBookProduct, _regularBookProduct, _mindBookProduct, _rareBookProduct, _goldBookProduct;
    Ref<ProductDetailsPanel> _iapProductPanel;
    Ref<BookProductDetailsPanel> _bookProductPanel;
    std::vector<Ref<Transform>> _midasGroupTransforms, _newcomerOfferGroupTransforms;
    IStorageService* _storageService = nullptr;
};

} // namespace dravelund
