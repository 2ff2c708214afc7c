#pragma once

#include "backends/store.h"
#include "commerce/shop/product_data.h"
#include "meta/hero/mind_modifiers_registry.h"
#include "meta/items/game_items.h"

namespace dravelund {

class CurrencyToStringSo;
class HeroData;
class HeroMind;
class RunScenario;
class SkinData;

// Bought with real money.
class IapProductData : public ProductData {
public:
    void Describe(Fields& fields) override;
    virtual dravelund::ProductType ProductType() const { return dravelund::ProductType::NonConsumable; }

    // The store's own text, and empty until it has answered.
    const std::string& Price() const { return _price; }
    void SetProductPrice(std::string price) { _price = std::move(price); }

    std::string Id; // The store and the save know it by this.

private:
    std::string _price;
};

// What a grant needs to know from the screen that sells it.
struct IapContext {
    Ref<HeroMind> HeroMindForAmbitionExperienceProduct;
};

// Each pack gives more the first time.
class CurrencyIapProduct : public IapProductData {
public:
    void Describe(Fields& fields) override;
    void GetReward() override;
    std::string Description() const override;
    dravelund::ProductType ProductType() const override { return dravelund::ProductType::Consumable; }

    CurrencyEnum Currency() const { return _currencyGameItemData->Currency(); }
    const AssetRef<dravelund::CurrencyGameItemData>& CurrencyGameItemData() const { return _currencyGameItemData; }
    // What buying it now would give.
    int GetAmount() const { return NextItem().Value(); }
    int FirstBuyExtraAmount() const { return _firstTimeGameItemData->Value() - _currencyGameItemData->Value(); }
    bool DidBuyThisProductBefore() const;

private:
    dravelund::CurrencyGameItemData& NextItem() const {
        return *(DidBuyThisProductBefore() ? _currencyGameItemData : _firstTimeGameItemData);
    }
    bool ValidateThatCurrenciesMatch() const;

    AssetRef<dravelund::CurrencyGameItemData> _currencyGameItemData;
    AssetRef<dravelund::CurrencyGameItemData> _firstTimeGameItemData;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
};

// For the mind that the purchase context names. Without one its grant throws.
class AmbitionExperienceProduct : public IapProductData {
public:
    void Describe(Fields& fields) override;
    void GetReward() override;
    std::string Description() const override;
    dravelund::ProductType ProductType() const override { return dravelund::ProductType::Consumable; }

    int Amount() const { return _amount; }

private:
    int _amount = 0;
};

class DisableAdsProduct : public IapProductData {
public:
    void GetReward() override;
    std::string Description() const override { return ""; }
};

class HandOfMidasIapProduct : public IapProductData {
public:
    void Describe(Fields& fields) override;
    void GetReward() override;

protected:
    void GrantHandOfMidas();

private:
    AssetRef<HandOfMidasGameItemData> _handOfMidasGameItemData;
};

// The Hand of Midas with some money.
class MidasComboProduct : public HandOfMidasIapProduct {
public:
    void Describe(Fields& fields) override;
    void GetReward() override;
    std::string Description() const override;

    const AssetRef<dravelund::CurrencyGameItemData>& CurrencyGameItemData() const { return _currencyGameItemData; }

protected:
    AssetRef<dravelund::CurrencyGameItemData> _currencyGameItemData;

private:
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
};

// Also pays the gold that the Hand would have earned so far.
class GoldMidasComboProduct : public MidasComboProduct {
public:
    void GetReward() override;
};

// Also unlocks and selects a hero.
class NewPlayerComboProduct : public MidasComboProduct {
public:
    void Describe(Fields& fields) override;
    void GetReward() override;

    AssetRef<dravelund::HeroData> HeroData;
};

// All of a hero's ambitions, and two skins, the first of which the hero wears if selected.
class HeroDiaryProduct : public IapProductData {
public:
    void Describe(Fields& fields) override;
    void GetReward() override;
    std::string Description() const override { return ""; }

    const AssetRef<SkinData>& Skin1() const { return _skin1; }
    const AssetRef<SkinData>& Skin2() const { return _skin2; }
    // For the offer's trial run.
    const AssetRef<RunScenario>& TryScenario() const { return _tryScenario; }
    const AssetRef<HeroData>& TryHero() const { return _tryHero; }
    const AssetRef<SkinData>& TrySkin() const { return _tryHeroSkin; }
    const MindModifiers& TryEnableMindModifiers() const { return _tryEnableMindModifiers; }

    AssetRef<HeroData> Hero;
    AssetRef<SheetAnimationSo> AppearAnimation, IdleAnimation;

private:
    AssetRef<SkinData> _skin1, _skin2;
    AssetRef<RunScenario> _tryScenario;
    AssetRef<HeroData> _tryHero;
    AssetRef<SkinData> _tryHeroSkin;
    MindModifiers _tryEnableMindModifiers;
};

class MegaBookIapProduct : public IapProductData {
public:
    void Describe(Fields& fields) override;
    void GetReward() override;
    dravelund::ProductType ProductType() const override { return dravelund::ProductType::Consumable; }

    std::vector<AssetRef<BookSo>> Books;
};

// Each copy costs the next price of the list, and then the last for good.
class BookProduct : public GameProductData {
public:
    void Describe(Fields& fields) override;
    void GetReward() override;
    int Price() const override;

    AssetRef<BookSo> Book;

private:
    std::vector<int> _overridePriceList;
};

} // namespace dravelund
