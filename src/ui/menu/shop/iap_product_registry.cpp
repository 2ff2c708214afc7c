#include "ui/menu/shop/iap_product_registry.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace dravelund {

void IapProductRegistry::Describe(Fields& fields) {
    fields("handOfMidasIapProduct", HandOfMidasProduct).Required();
    fields("smallGoldIapProduct", SmallGoldProduct).Required();
    fields("mediumGoldIapProduct", MediumGoldProduct).Required();
    fields("largeGoldIapProduct", LargeGoldProduct).Required();
    fields("veryLargeGoldIapProduct", VeryLargeGoldProduct).Required();
    fields("smallKeyIapProduct", SmallKeyProduct).Required();
    fields("mediumKeyIapProduct", MediumKeyProduct).Required();
    fields("largeKeyIapProduct", LargeKeyProduct).Required();
    fields("veryLargeKeyIapProduct", VeryLargeKeyProduct).Required();
    fields("goldComboIapProduct", GoldComboProduct).Required();
    fields("newPlayerComboProduct", NewPlayerComboProduct).Required();
    fields("smallExperienceScroll", SmallExperienceScroll).Required();
    fields("mediumExperienceScroll", MediumExperienceScroll).Required();
    fields("largeExperienceScroll", LargeExperienceScroll).Required();
    fields("redBookProduct", RedBookProduct).Required();
    fields("greenBookProduct", GreenBookProduct).Required();
    fields("blueBookProduct", BlueBookProduct).Required();
    fields("yellowBookProduct", YellowBookProduct).Required();
    fields("regularBookProduct", RegularBookProduct).Required();
    fields("mindBookProduct", MindBookProduct).Required();
    fields("rareBookProduct", RareBookProduct).Required();
    fields("goldBookProduct", GoldBookProduct).Required();
    fields("disableAdsProduct", _disableAdsProduct).Required();
    fields("megaBookProduct", _megaBookProduct).Required();
    fields("hubrisDiary", _hubrisDiary).Required();
    fields("blotDiary", _blotDiary).Required();
    fields("varerozDiary", _varerozDiary).Required();
    fields("orphanDiary", _orphanDiary).Required();
    fields("slaughtererDiary", _slaughtererDiary).Required();
}

void IapProductRegistry::Initialize() {
    if (!AllProducts.empty()) return;
    OrderedMap<std::string, AssetRef<IapProductData>> byId;
    for (const auto product : StoreProducts())
        byId.Add(product->Id, product);
    _productsDictionary = std::move(byId);
    AllProducts = StoreProducts();

    std::string line = "IAP Non consumables: ";
    for (const auto product : AllProducts)
        if (product->ProductType() == ProductType::NonConsumable)
            line += Format(" {0};", NonConsumableProducts.emplace_back(product)->Id);
    Log::Info("{0}", line);
}

AssetRef<IapProductData> IapProductRegistry::TryGetProduct(const std::string& productId) {
    Initialize();
    const auto* product = _productsDictionary.Find(productId);
    return product ? *product : nullptr;
}

AssetRef<HeroDiaryProduct> IapProductRegistry::GetHeroDiary(const HeroData& hero) const {
    for (const auto diary : Diaries())
        if (diary->Hero.Get() == &hero) return diary;
    return nullptr;
}

std::array<AssetRef<HeroDiaryProduct>, 5> IapProductRegistry::Diaries() const {
    return {_hubrisDiary, _blotDiary, _varerozDiary, _orphanDiary, _slaughtererDiary};
}

std::vector<AssetRef<IapProductData>> IapProductRegistry::StoreProducts() const {
    std::vector<AssetRef<IapProductData>> products{HandOfMidasProduct, SmallGoldProduct,      MediumGoldProduct,
                                                   LargeGoldProduct,   VeryLargeGoldProduct,  SmallKeyProduct,
                                                   MediumKeyProduct,   LargeKeyProduct,       VeryLargeKeyProduct,
                                                   GoldComboProduct,   NewPlayerComboProduct, _disableAdsProduct};
    std::ranges::copy(Diaries(), std::back_inserter(products));
    products.insert(products.end(),
                    {_megaBookProduct, SmallExperienceScroll, MediumExperienceScroll, LargeExperienceScroll});
    return products;
}

} // namespace dravelund
