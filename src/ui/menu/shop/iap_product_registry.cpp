/*
 * Gathers the authored products into one ordered list, indexes it by id and picks out the
 * non-consumables. StoreProducts decides what belongs to the list, and Initialize builds the
 * public lists and the index from it. Lookup by id runs Initialize itself, while code that reads
 * the public lists directly needs it to have run before. Diaries are found by hero and need no
 * index.
 */
#include "ui/menu/shop/iap_product_registry.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace dravelund {

// Every reference is required, and the code relies on it: Initialize and GetHeroDiary dereference
// the products without a null test.
void IapProductRegistry::Describe(Fields& fields) {
    fields("handOfMidasIapProduct", _handOfMidasIapProduct).Required();
    fields("smallGoldIapProduct", _smallGoldIapProduct).Required();
    fields("mediumGoldIapProduct", _mediumGoldIapProduct).Required();
    fields("largeGoldIapProduct", _largeGoldIapProduct).Required();
    fields("veryLargeGoldIapProduct", _veryLargeGoldIapProduct).Required();
    fields("smallKeyIapProduct", _smallKeyIapProduct).Required();
    fields("mediumKeyIapProduct", _mediumKeyIapProduct).Required();
    fields("largeKeyIapProduct", _largeKeyIapProduct).Required();
    fields("veryLargeKeyIapProduct", _veryLargeKeyIapProduct).Required();
    fields("redBookProduct", _redBookProduct).Required();
    fields("greenBookProduct", _greenBookProduct).Required();
    fields("blueBookProduct", _blueBookProduct).Required();
    fields("yellowBookProduct", _yellowBookProduct).Required();
    fields("regularBookProduct", _regularBookProduct).Required();
    fields("mindBookProduct", _mindBookProduct).Required();
    fields("rareBookProduct", _rareBookProduct).Required();
    fields("goldBookProduct", _goldBookProduct).Required();
    fields("megaBookProduct", _megaBookProduct).Required();
    fields("hubrisDiary", _hubrisDiary).Required();
    fields("blotDiary", _blotDiary).Required();
    fields("varerozDiary", _varerozDiary).Required();
    fields("orphanDiary", _orphanDiary).Required();
    fields("slaughtererDiary", _slaughtererDiary).Required();
    fields("smallExperienceScroll", _smallExperienceScroll).Required();
    fields("mediumExperienceScroll", _mediumExperienceScroll).Required();
    fields("largeExperienceScroll", _largeExperienceScroll).Required();
    fields("goldComboIapProduct", _goldComboIapProduct).Required();
    fields("newPlayerComboProduct", _newPlayerComboProduct).Required();
    fields("disableAdsProduct", _disableAdsProduct).Required();
}

// A filled AllProducts marks the work as done, so later calls return at once. Clearing that list
// from outside would make the next call append the non-consumables a second time.
void IapProductRegistry::Initialize() {
    if (!AllProducts.empty()) return;
    // Built aside and moved in only when complete: if a duplicate id throws, the old index and the
    // empty AllProducts are untouched, and a later call starts afresh.
    OrderedMap<std::string, AssetRef<IapProductData>> byId;
    for (const auto product : StoreProducts())
        byId.Add(product->Id, product);
    _productsDictionary = std::move(byId);
    AllProducts = StoreProducts();

    std::string line = "IAP Non consumables: ";
    // emplace_back returns the element just added, so this one statement both fills
    // NonConsumableProducts and supplies the id for the log line.
    for (const auto product : AllProducts)
        if (product->ProductType() == ProductType::NonConsumable)
            line += Format(" {0};", NonConsumableProducts.emplace_back(product)->Id);
    Log::Info("{0}", line);
}

AssetRef<IapProductData> IapProductRegistry::TryGetProduct(const std::string& productId) {
    Initialize();
    // Find yields a pointer to the stored reference, or null for an unknown id, which becomes an
    // empty AssetRef.
    const auto* product = _productsDictionary.Find(productId);
    return product ? *product : nullptr;
}

AssetRef<HeroDiaryProduct> IapProductRegistry::GetHeroDiary(const HeroData& hero) const {
    // Heroes are matched by address, so the argument has to be the very asset that the diary
    // refers to; a copy with equal contents finds nothing.
    for (const auto diary : Diaries())
        if (diary->Hero.Get() == &hero) return diary;
    return nullptr;
}

std::array<AssetRef<HeroDiaryProduct>, 5> IapProductRegistry::Diaries() const {
    return {_hubrisDiary, _blotDiary, _varerozDiary, _orphanDiary, _slaughtererDiary};
}

// Yields 21 products: 12 listed here, 5 diaries, then the mega book and 3 scrolls. The other eight
// books are left out, so TryGetProduct does not find them. A new store product has to be added
// here as well as in Describe.
std::vector<AssetRef<IapProductData>> IapProductRegistry::StoreProducts() const {
    std::vector<AssetRef<IapProductData>> products{
        _handOfMidasIapProduct,   _smallGoldIapProduct, _mediumGoldIapProduct,  _largeGoldIapProduct,
        _veryLargeGoldIapProduct, _smallKeyIapProduct,  _mediumKeyIapProduct,   _largeKeyIapProduct,
        _veryLargeKeyIapProduct,  _goldComboIapProduct, _newPlayerComboProduct, _disableAdsProduct};
    std::ranges::copy(Diaries(), std::back_inserter(products));
    products.insert(products.end(),
                    {_megaBookProduct, _smallExperienceScroll, _mediumExperienceScroll, _largeExperienceScroll});
    return products;
}

} // namespace dravelund
