#include "engine/container/container.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/hero/book_data.h"
#include "meta/progression/rewards/reward_service.h"
#include "playtest/arguments.h"
#include "playtest/script.h"
#include "progression/chest/chest_selection.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/shop/products.h"

// Asks the main menu for what no screen of it leads to yet.
namespace dravelund::playtest {
namespace {

Container& MenuServices(const Node& step) {
    Container* services = Scenes::Active().Services();
    if (!services || !services->CanResolve<MainMenuContext>()) step.Fail("the active scene is not the main menu");
    return *services;
}

// As a purchase that the wallet cannot pay does.
void ShortOf(Script& script, const Node& step) {
    const std::string currency = step.AsText();
    BuyCurrencyPanel& panel = MenuServices(step).Resolve<MainMenuContext>().BuyCurrencyPanel();
    if (currency == "gold")
        panel.Show(CurrencyEnum::Gold);
    else if (currency == "keys")
        panel.Show(CurrencyEnum::Key);
    else
        step.Fail("gold or keys");
    script.Game.RunFrames();
}

// As a locked feature of the hub does.
void ShowMessage(Script& script, const Node& step) {
    MenuServices(step).Resolve<IMessageService>().ShowMessage(LocalizationKey(step.AsText()));
    script.Game.RunFrames();
}

BaseReward RewardOf(const Node& step) {
    AllowOnly(step, {"currency", "value", "hero", "skin", "chest", "book", "comic", "mode", "iap", "product", "count",
                     "eye"});
    if (step.Find("currency"))
        return CurrencyReward{As<CurrencyEnum>(Required(step, "currency")), ValueOr(step, "value", 100.0f)};
    if (const Node* hero = step.Find("hero")) return UnlockedHeroReward{Content::Load<HeroData>(hero->AsText())};
    if (const Node* skin = step.Find("skin")) return UnlockSkinReward{Content::Load<SkinData>(skin->AsText())};
    if (const Node* chest = step.Find("chest")) return UnlockChestReward{Content::Load<ChestData>(chest->AsText())};
    if (const Node* book = step.Find("book")) return BookReward{Content::Load<BookSo>(book->AsText())};
    if (const Node* mode = step.Find("mode")) return GameModeOpenedReward{As<GameModeEnum>(*mode)};
    if (const Node* iap = step.Find("iap"))
        return PurchaseIapProductReward{Content::Load<IapProductData>(iap->AsText())};
    if (const Node* product = step.Find("product"))
        return PurchaseProductReward{Content::Load<GameProductData>(product->AsText()), ValueOr(step, "count", 1)};
    if (const Node* comic = step.Find("comic")) {
        const std::string part = comic->AsText();
        if (part == "first") return ComicReward{ComicPartRewardEnum::FirstComicPart};
        if (part == "second") return ComicReward{ComicPartRewardEnum::SecondComicPart};
        if (part == "all") return ComicReward{ComicPartRewardEnum::AllComic};
        comic->Fail("first, second or all");
    }
    if (step.Find("eye")) return EyeOfTrueSightProductReward{};
    step.Fail("give currency, hero, skin, chest, book, mode, iap, product, comic or eye");
}

// As a feature does once it has granted something.
void PresentReward(Script& script, const Node& step) {
    MenuServices(step).Resolve<IRewardService>().ShowReward(RewardOf(step));
    script.Game.RunFrames();
}

} // namespace

void AddMenuWords(Vocabulary& words) {
    words.Steps["reward"] = PresentReward;
    words.Steps["short"] = ShortOf;
    words.Steps["message"] = ShowMessage;
}

} // namespace dravelund::playtest
