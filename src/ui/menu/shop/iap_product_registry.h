#pragma once

#include "ui/menu/shop/products.h"

#include <array>

namespace dravelund {

// Everything that the shop sells.
class IapProductRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    // Lists the store's products, once. Throws when two share an id.
    void Initialize();
    // Each is empty when there is none.
    AssetRef<IapProductData> TryGetProduct(const std::string& productId);
    AssetRef<HeroDiaryProduct> GetHeroDiary(const HeroData& hero) const;

    std::vector<AssetRef<IapProductData>> AllProducts, NonConsumableProducts;

    AssetRef<HandOfMidasIapProduct> HandOfMidasProduct;
    AssetRef<CurrencyIapProduct> SmallGoldProduct, MediumGoldProduct, LargeGoldProduct, VeryLargeGoldProduct;
    AssetRef<CurrencyIapProduct> SmallKeyProduct, MediumKeyProduct, LargeKeyProduct, VeryLargeKeyProduct;
    AssetRef<GoldMidasComboProduct> GoldComboProduct;
    AssetRef<dravelund::NewPlayerComboProduct> NewPlayerComboProduct;
    AssetRef<AmbitionExperienceProduct> SmallExperienceScroll, MediumExperienceScroll, LargeExperienceScroll;
    AssetRef<BookProduct> RedBookProduct, GreenBookProduct, BlueBookProduct, YellowBookProduct;
    AssetRef<BookProduct> RegularBookProduct, MindBookProduct, RareBookProduct, GoldBookProduct;

private:
    std::vector<AssetRef<IapProductData>> StoreProducts() const;
    std::array<AssetRef<HeroDiaryProduct>, 5> Diaries() const;

    AssetRef<DisableAdsProduct> _disableAdsProduct;
    AssetRef<MegaBookIapProduct> _megaBookProduct;
    AssetRef<HeroDiaryProduct> _hubrisDiary, _blotDiary, _varerozDiary, _orphanDiary, _slaughtererDiary;
    OrderedMap<std::string, AssetRef<IapProductData>> _productsDictionary;
};

} // namespace dravelund
