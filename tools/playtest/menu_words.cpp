/*
 * Adds script steps that open screens of the main menu directly through its services. AddMenuWords
 * ties each step's name to a function, which gets the services from MenuServices, asks one of them
 * for the screen and runs frames so that the game can act on it before the next step. For
 * `reward`, PresentReward has RewardOf read the step, and that leaves comics to ComicRewardOf.
 */
#include "engine/container/container.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/comics/comic_data.h"
#include "meta/hero/book_data.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "playtest/arguments.h"
#include "playtest/script.h"
#include "shell/storage/user_data/data_saver.h"
#include "ui/menu/diseases/get_diseases_view_model.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/rewards/chest_selection_views.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/story/story_progress_popup.h"
#include "ui/menu/story/story_progress_service.h"

// Asks the main menu for what no screen of it leads to yet.
namespace dravelund::playtest {
namespace {

// Knows the main menu by its MainMenuContext, which the active scene's container must be able to
// resolve. The callers rely on Fail not returning, as `services` is dereferenced straight after it
// and may be null.
Container& MenuServices(const Node& step) {
    Container* services = Scenes::Active().Services();
    if (!services || !services->CanResolve<MainMenuContext>()) step.Fail("the active scene is not the main menu");
    return *services;
}

// As a purchase that the wallet cannot pay does.
void ShortOf(Script& script, const Node& step) {
    const std::string& currency = step.AsText();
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
    // The step's text is a localization key, not the words to show.
    MenuServices(step).Resolve<IMessageService>().ShowMessage(LocalizationKey(step.AsText()));
    script.Game.RunFrames();
}

// The get-disease screen: `deal` gives the next run's hero a fresh hand, `check` the hand a run has left.
void OpenDiseases(Script& script, const Node& step) {
    IGetDiseaseService& diseases = MenuServices(step).Resolve<IGetDiseaseService>();
    const std::string& how = step.AsText();
    if (how == "deal")
        diseases.TryGet();
    else if (how == "check")
        diseases.DiseaseCheck();
    else
        step.Fail("deal or check");
    script.Game.RunFrames();
}

// The comic of the hero `of`, else of the next run's hero, shown as `show` says or as its part suggests.
BaseReward ComicRewardOf(const Node& step, const Node& comicPart) {
    // Each word gives both the part to reward and the way to show it by default: `second` means
    // SecondComicPart with ShowSecondPartOnly, unless `show` names another way.
    static const std::map<std::string, std::pair<ComicPartRewardEnum, ShowComicType>> parts{
        {"first", {ComicPartRewardEnum::FirstComicPart, ShowComicType::ShowFirstPartOnly}},
        {"second", {ComicPartRewardEnum::SecondComicPart, ShowComicType::ShowSecondPartOnly}},
        {"all", {ComicPartRewardEnum::AllComic, ShowComicType::ShowAllComic}}};
    const auto part = parts.find(comicPart.AsText());
    if (part == parts.end()) comicPart.Fail("first, second or all");
    Container& services = MenuServices(step);
    const Node* of = step.Find("of");
    // `of` names the hero's content to load. Without it the start-up service is asked, and it may
    // have no hero, hence the check below.
    const AssetRef<HeroData> hero =
        of ? Content::Load<HeroData>(of->AsText()) : services.Resolve<IGameStartupService>().Hero();
    if (!hero) step.Fail("no hero to take the comic of");
    const AssetRef<comics::ComicData> comic = services.Resolve<comics::ComicRegistry>().GetComicData(*hero);
    if (!comic) step.Fail("the hero has no comic");
    const Node* show = step.Find("show");
    // How to show the comic is no part of the reward, so it is set apart here, and only once the
    // hero and the comic are found: a step that fails on either leaves the setting as it was.
    DataSaver::ComicData().SetShowComicType(show ? As<ShowComicType>(*show) : part->second.second);
    return ComicReward{comic, part->second.first};
}

// The first key found decides, in the order of the checks and not of the script: a step with both
// `skin` and `hero` gives the hero. AllowOnly refuses unknown keys but not such mixtures, nor a
// `value`, `count`, `of` or `show` beside a reward that does not read it.
BaseReward RewardOf(const Node& step) {
    AllowOnly(step, {"currency", "value", "hero", "skin", "chest", "book", "comic", "of", "show", "mode", "iap",
                     "product", "count", "eye"});
    if (const Node* comic = step.Find("comic")) return ComicRewardOf(step, *comic);
    // `value` may be left out and is then 100; in the same way `count` below is 1 for a product.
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
    // Only the presence of the key counts; its value is not read.
    if (step.Find("eye")) return EyeOfTrueSightProductReward{};
    // Reached when no key names a reward, for instance with `value` alone. No return follows, so
    // here too Fail must not come back.
    step.Fail("give currency, hero, skin, chest, book, mode, iap, product, comic or eye");
}

// As a feature does once it has granted something.
void PresentReward(Script& script, const Node& step) {
    // The menu is checked first, then the reward is built, and only then is it shown. So for a
    // comic the way to show it is already set when ShowReward runs.
    MenuServices(step).Resolve<IRewardService>().ShowReward(RewardOf(step));
    script.Game.RunFrames();
}

} // namespace

// The story pop-up, and its comic buttons: `show` only opens it, `first` opens the first part over the menu, `all`
// rewards the whole comic.
void StoryComic(Script& script, const Node& step) {
    // The pop-up's model is reached through the concrete service, not the interface. Were another
    // implementation registered, the cast would throw std::bad_cast and the step would fail.
    auto& story = dynamic_cast<StoryProgressService&>(MenuServices(step).Resolve<IStoryProgressService>());
    story.Show();
    // Lets the pop-up open before its model is asked to act as its buttons do. The word is checked
    // only later, so an unknown one fails with the pop-up already shown.
    script.Game.RunFrames();
    const std::string& part = step.AsText();
    if (part == "show") return;
    if (part == "first")
        story.Model()->ShowFirstComicPart();
    else if (part == "all")
        story.Model()->ShowSecondComicPart();
    else
        step.Fail("show, first or all");
    script.Game.RunFrames();
}

// The keys are the names that a script uses for its steps: `short` with the text `gold` reaches
// ShortOf, which reads that text from the node. Renaming a key breaks the scripts that use it.
void AddMenuWords(Vocabulary& words) {
    words.Steps["reward"] = PresentReward;
    words.Steps["story"] = StoryComic;
    words.Steps["short"] = ShortOf;
    words.Steps["message"] = ShowMessage;
    words.Steps["diseases"] = OpenDiseases;
}

} // namespace dravelund::playtest
