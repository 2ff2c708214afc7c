/*
 * Declares the asset that holds a typed reference to each shop product and offers three ways to
 * reach them: named accessors, lookup by id, and lookup of a diary by hero. The references come
 * from authored data through Describe, while the lists and the id index are derived from them by
 * Initialize. The accessors and the diary lookup work straight from the references, so they do not
 * depend on Initialize.
 */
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
    // Const, unlike TryGetProduct, because it goes through the diaries directly and never has to
    // build the index.
    AssetRef<HeroDiaryProduct> GetHeroDiary(const HeroData& hero) const;

    // Both are empty until Initialize has run, which a first TryGetProduct also brings about. They
    // share the order of StoreProducts, the second holding just the products whose type is
    // NonConsumable. Treat them as read-only: Initialize judges by AllProducts whether it has
    // already run.
    std::vector<AssetRef<IapProductData>> AllProducts, NonConsumableProducts;

    // The accessors return the registry's own reference without copying it, so the result must not
    // outlive this asset.
    const AssetRef<HandOfMidasIapProduct>& HandOfMidasProduct() const { return _handOfMidasIapProduct; }
    const AssetRef<CurrencyIapProduct>& SmallGoldProduct() const { return _smallGoldIapProduct; }
    const AssetRef<CurrencyIapProduct>& MediumGoldProduct() const { return _mediumGoldIapProduct; }
    const AssetRef<CurrencyIapProduct>& LargeGoldProduct() const { return _largeGoldIapProduct; }
    const AssetRef<CurrencyIapProduct>& VeryLargeGoldProduct() const { return _veryLargeGoldIapProduct; }
    const AssetRef<CurrencyIapProduct>& SmallKeyProduct() const { return _smallKeyIapProduct; }
    const AssetRef<CurrencyIapProduct>& MediumKeyProduct() const { return _mediumKeyIapProduct; }
    const AssetRef<CurrencyIapProduct>& LargeKeyProduct() const { return _largeKeyIapProduct; }
    const AssetRef<CurrencyIapProduct>& VeryLargeKeyProduct() const { return _veryLargeKeyIapProduct; }
    const AssetRef<GoldMidasComboProduct>& GoldComboProduct() const { return _goldComboIapProduct; }
    // The accessor has the same name as its product class and hides it inside this class, so the
    // type has to be written with its namespace here and at the field.
    const AssetRef<dravelund::NewPlayerComboProduct>& NewPlayerComboProduct() const { return _newPlayerComboProduct; }
    const AssetRef<AmbitionExperienceProduct>& SmallExperienceScroll() const { return _smallExperienceScroll; }
    const AssetRef<AmbitionExperienceProduct>& MediumExperienceScroll() const { return _mediumExperienceScroll; }
    const AssetRef<AmbitionExperienceProduct>& LargeExperienceScroll() const { return _largeExperienceScroll; }
    // These eight books are reached through their accessors only, as they are not among the
    // store's products.
    const AssetRef<BookProduct>& RedBookProduct() const { return _redBookProduct; }
    const AssetRef<BookProduct>& GreenBookProduct() const { return _greenBookProduct; }
    const AssetRef<BookProduct>& BlueBookProduct() const { return _blueBookProduct; }
    const AssetRef<BookProduct>& YellowBookProduct() const { return _yellowBookProduct; }
    const AssetRef<BookProduct>& RegularBookProduct() const { return _regularBookProduct; }
    const AssetRef<BookProduct>& MindBookProduct() const { return _mindBookProduct; }
    const AssetRef<BookProduct>& RareBookProduct() const { return _rareBookProduct; }
    const AssetRef<BookProduct>& GoldBookProduct() const { return _goldBookProduct; }

private:
    // Makes a fresh vector on each call; Initialize is its only caller and keeps the result in
    // AllProducts.
    std::vector<AssetRef<IapProductData>> StoreProducts() const;
    // The array's size is part of the type, so a sixth diary means changing the 5 here and in the
    // definition, besides adding the field.
    std::array<AssetRef<HeroDiaryProduct>, 5> Diaries() const;

    AssetRef<HandOfMidasIapProduct> _handOfMidasIapProduct;
    AssetRef<CurrencyIapProduct> _smallGoldIapProduct;
    AssetRef<CurrencyIapProduct> _mediumGoldIapProduct;
    AssetRef<CurrencyIapProduct> _largeGoldIapProduct;
    AssetRef<CurrencyIapProduct> _veryLargeGoldIapProduct;
    AssetRef<CurrencyIapProduct> _smallKeyIapProduct;
    AssetRef<CurrencyIapProduct> _mediumKeyIapProduct;
    AssetRef<CurrencyIapProduct> _largeKeyIapProduct;
    AssetRef<CurrencyIapProduct> _veryLargeKeyIapProduct;
    AssetRef<BookProduct> _redBookProduct;
    AssetRef<BookProduct> _greenBookProduct;
    AssetRef<BookProduct> _blueBookProduct;
    AssetRef<BookProduct> _yellowBookProduct;
    AssetRef<BookProduct> _regularBookProduct;
    AssetRef<BookProduct> _mindBookProduct;
    AssetRef<BookProduct> _rareBookProduct;
    AssetRef<BookProduct> _goldBookProduct;
    // Unlike the other books this one is a store product, with a type of its own, and is found by
    // id or in AllProducts.
    AssetRef<MegaBookIapProduct> _megaBookProduct;
    AssetRef<HeroDiaryProduct> _hubrisDiary, _blotDiary, _varerozDiary, _orphanDiary, _slaughtererDiary;
    AssetRef<AmbitionExperienceProduct> _smallExperienceScroll;
    AssetRef<AmbitionExperienceProduct> _mediumExperienceScroll;
    AssetRef<AmbitionExperienceProduct> _largeExperienceScroll;
    AssetRef<GoldMidasComboProduct> _goldComboIapProduct;
    AssetRef<dravelund::NewPlayerComboProduct> _newPlayerComboProduct;
    // Has no accessor either; it is reached by its id or through the lists.
    AssetRef<DisableAdsProduct> _disableAdsProduct;
    // Maps a product's Id to the same reference that AllProducts holds. Ids are read once, when
    // Initialize runs, so an Id changed afterwards would still be found under its old value.
    OrderedMap<std::string, AssetRef<IapProductData>> _productsDictionary;
};

} // namespace dravelund
