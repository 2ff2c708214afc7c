/*
 * Defines what the shop's products give and how purchases are recorded. The payment comes first;
 * then GetReward grants through game items, services or storage, and in several products notes the
 * purchase in the save, where later prices and first-time offers look it up. Services are resolved
 * at the moment of the grant, so they must be available by then.
 */
#include "ui/menu/shop/products.h"

#include "core/utils/instantiator.h"
#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/sheet_animation.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "meta/hero/mind_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "scenario/run_scenario.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {
namespace {

IapStorageData& Purchases() {
    return StorageService::Instance().User().Data().IapStorageData;
}

template <class T>
T& Service() {
    return Instantiator::Instance().Resolve<T>();
}

// The count goes out with the next save, which the payment itself has asked for.
void CountPurchase(OrderedMap<std::string, int>& counts, const std::string& id) {
    counts[id] = ClampedSum(counts[id], 1);
}

// Experience is raised to the maximum first, so that the loop can climb through the stages until
// no upgrade is possible. A stage's reward is paid once its upgrade has succeeded.
void ClaimAllStages(HeroAmbitions& ambitions) {
    ambitions.SetMaxExperience();
    while (ambitions.CanUpgradeAmbition(ambitions.CurrentAmbition())) {
        // Taken before the upgrade, which moves the ambition on: read afterwards, it would be the
        // next stage, with another reward.
        const AmbitionStage& stage = ambitions.CurrentAmbition().GetCurrentStage();
        if (ambitions.UpgradeAmbition(&ambitions.CurrentAmbition()) && stage.Reward()) stage.Reward()->GetReward();
    }
}

} // namespace

void IapProductData::Describe(Fields& fields) {
    ProductData::Describe(fields);
    // Must be unique: store prices are matched to products by it, and the save counts currency
    // packs under it, so changing it would make a bought pack look new.
    fields("id", Id).Unique("store products");
}

void CurrencyIapProduct::Describe(Fields& fields) {
    IapProductData::Describe(fields);
    fields("currencyGameItemData", _currencyGameItemData).Required();
    fields("firstTimeGameItemData", _firstTimeGameItemData).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields.Check([this] { return ValidateThatCurrenciesMatch(); }, "both items must be of one currency");
}

// NextItem must run before the count, which makes DidBuyThisProductBefore true. With 150 the first
// time and 100 later, counting first would grant 100 to a first buyer.
void CurrencyIapProduct::GetReward() {
    NextItem().GetItem();
    CountPurchase(Purchases().PurchasedCurrencies, Id);
}

std::string CurrencyIapProduct::Description() const {
    return "+ " + _currencyToStringSo->GenerateString(Currency(), GetAmount());
}

bool CurrencyIapProduct::DidBuyThisProductBefore() const {
    return Purchases().PurchasedCurrencies.Contains(Id);
}

bool CurrencyIapProduct::ValidateThatCurrenciesMatch() const {
    return !_currencyGameItemData || !_firstTimeGameItemData || Currency() == _firstTimeGameItemData->Currency();
}

void AmbitionExperienceProduct::Describe(Fields& fields) {
    IapProductData::Describe(fields);
    fields("amount", _amount).AtLeast(1);
}

// The mind is looked up at the grant, not when the purchase starts, so the selling screen must
// have set it and it must still exist when the store answers.
void AmbitionExperienceProduct::GetReward() {
    const Ref<HeroMind> mind = Service<IapContext>().HeroMindForAmbitionExperienceProduct;
    if (!mind) throw Error("HeroMind is missing in iap context");
    mind->Ambitions.AddExperience(_amount);
    StorageService::Instance().SaveAll();
}

std::string AmbitionExperienceProduct::Description() const {
    return LocalizationKey("menu.experience_gain").GetString(_amount);
}

void DisableAdsProduct::GetReward() {
    Purchases().BuyDisableAds();
    StorageService::Instance().SaveAll();
}

void HandOfMidasIapProduct::Describe(Fields& fields) {
    IapProductData::Describe(fields);
    fields("handOfMidasGameItemData", _handOfMidasGameItemData).Required();
}

void HandOfMidasIapProduct::GetReward() {
    GrantHandOfMidas();
}

void HandOfMidasIapProduct::GrantHandOfMidas() {
    _handOfMidasGameItemData->GetItem();
}

void MidasComboProduct::Describe(Fields& fields) {
    HandOfMidasIapProduct::Describe(fields);
    fields("currencyGameItemData", _currencyGameItemData).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void MidasComboProduct::GetReward() {
    _currencyGameItemData->GetItem();
    GrantHandOfMidas();
}

std::string MidasComboProduct::Description() const {
    return _productDescriptionKey.GetString(
        "+ " + _currencyToStringSo->GenerateString(_currencyGameItemData->Currency(), _currencyGameItemData->Value()));
}

// The saved extra gold is paid between the currency item and the Hand, so this repeats the base
// steps instead of calling the base. It is added as Gold whatever currency the item holds.
void GoldMidasComboProduct::GetReward() {
    _currencyGameItemData->GetItem();
    StorageService::Instance().Wallet().Add(CurrencyEnum::Gold, Purchases().MidasAdditionalValue);
    GrantHandOfMidas();
}

void NewPlayerComboProduct::Describe(Fields& fields) {
    MidasComboProduct::Describe(fields);
    fields("hero", HeroData).Required();
}

void NewPlayerComboProduct::GetReward() {
    MidasComboProduct::GetReward();
    if (HeroStorageData* record = StorageService::Instance().HeroesProvider().GetHeroData(HeroData->CharacterId()))
        record->IsUnlocked = true;
    Purchases().SetDidBuyNewPlayerCombo();
    // The hero goes first, because the skin is dressed on the selected hero.
    Service<IGameStartupService>().SetHero(*HeroData);
    Service<IGameStartupService>().SetHeroSkin(*Service<IHeroSkinsService>().GetSelectedSkin(*HeroData));
    StorageService::Instance().SaveAll();
}

void HeroDiaryProduct::Describe(Fields& fields) {
    IapProductData::Describe(fields);
    fields("hero", Hero).Required();
    fields("appearAnimation", AppearAnimation);
    fields("idleAnimation", IdleAnimation);
    fields("skin1", _skin1).Required();
    fields("skin2", _skin2).Required();
    fields("tryScenario", _tryScenario);
    fields("tryHero", _tryHero);
    fields("tryHeroSkin", _tryHeroSkin);
    fields("tryEnableMindModifiers", _tryEnableMindModifiers).Required();
}

void HeroDiaryProduct::GetReward() {
    ClaimAllStages(Service<IMindService>().GetHeroMind(*Hero).Ambitions);
    Service<IHeroSkinsService>().UnlockSkin(*_skin1);
    Service<IHeroSkinsService>().UnlockSkin(*_skin2);
    // Another hero's skin would be dressed on the selected one.
    if (const auto selected = Service<IGameStartupService>().Hero();
        selected && selected->CharacterId() == Hero->CharacterId())
        Service<IGameStartupService>().SetHeroSkin(*_skin1);
    Purchases().BuyDiary(Hero->CharacterId());
    StorageService::Instance().SaveAll();
}

void MegaBookIapProduct::Describe(Fields& fields) {
    IapProductData::Describe(fields);
    fields("books", Books).NotEmpty();
}

// Adds the books directly and not through BookProduct, so BoughtBooks stays as it is and their
// price in the shop does not rise.
void MegaBookIapProduct::GetReward() {
    for (const auto book : Books)
        Service<IBooksService>().AddBook(*book);
    Purchases().DidBuyMegaBook = true;
    StorageService::Instance().SaveAll();
}

void BookProduct::Describe(Fields& fields) {
    GameProductData::Describe(fields);
    fields("book", Book).Required();
    fields("overridePriceList", _overridePriceList).NotEmpty();
}

void BookProduct::GetReward() {
    Service<IBooksService>().AddBook(*Book);
    // Counted under the book's id, not the product's, so two products for one book would share the
    // count that sets the price.
    CountPurchase(Purchases().BoughtBooks, Book->Id());
}

// The number bought is the index into the list, held within its bounds. With 100, 200, 300 the
// first copy costs 100, the third 300, and the sixth also 300. Describe demands a non-empty list,
// since at() would throw on an empty one.
int BookProduct::Price() const {
    const int* bought = Purchases().BoughtBooks.Find(Book->Id());
    return _overridePriceList.at(Clamp(bought ? *bought : 0, 0, static_cast<int>(_overridePriceList.size()) - 1));
}

} // namespace dravelund
