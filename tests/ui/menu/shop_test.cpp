/*
 * Drives the shop inside a launched game and checks what the player sees and pays. The fixture
 * opens the shop from the main menu; tests press buttons by object path or change the record and
 * services directly, let frames pass where the view needs them, then read labels, active flags and
 * the wallet. The helpers look up scene and storage at each call, so they still work after a
 * relaunch, but a test that relaunches has to open the shop again itself.
 */
#include "core/utils/instantiator.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kit/animation/sheet_animation.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "meta/stockpile/reward_stockpile_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/shop/daily_ad_reward.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/product_details_panel.h"
#include "ui/menu/shop/product_views.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/shop/shop_view.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/menu/shop/shop_widgets.h"
#include "ui/menu/shop/timed_iap_product_view.h"

namespace dravelund {
namespace {

class Shop : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Resolve<MainMenuViewModel>().Shop();
        RunFrames(3);
    }

    // Finds an object by its path below the shop view. A wrong path throws with that path in the
    // message, so the test fails there and not on a null pointer; a hidden object is still found,
    // which IsShown depends on.
    static GameObject& Screen(std::string_view path) {
        GameObject* found = Scenes::FindFirst<ShopView>()->GetObject().Find(std::string(path));
        if (!found) throw Error("The shop has no {0}", path);
        return *found;
    }
    // Raises the click event itself, without a look at Interactable or visibility. A test can so
    // press a disabled or hidden button to check that its handler keeps its own limits.
    static void Press(std::string_view path) { Screen(path).GetComponent<Button>()->OnClick.Raise(); }
    // Takes the parents into account: an active object under a hidden page counts as not shown. A
    // path that does not exist throws instead of reading as false.
    static bool IsShown(std::string_view path) { return Screen(path).ActiveInHierarchy(); }
    static IapStorageData& Purchases() { return StorageService::Instance().User().Data().IapStorageData; }
    static WalletProvider& Wallet() { return StorageService::Instance().Wallet(); }
    // Adds the difference, which may be negative: with 30 keys held, SetKeys(23) adds -7. The
    // balance ends at the wanted number whatever the user starts with.
    static void SetKeys(int keys) { Wallet().Add(CurrencyEnum::Key, keys - Wallet().Keys().Value()); }
    static IapProductRegistry& Products() { return Resolve<IapProductRegistry>(); }

    // The library's details, set up as its tile would, with this many copies.
    static BookProductDetailsPanel& OpenBook(BookProduct& book, int copies) {
        auto& panel = *Screen("Safe/BookDetails").GetComponent<BookProductDetailsPanel>();
        panel.Setup(book, "store");
        panel.Open();
        // A panel just set up stands at one copy, so the loop starts at 1: three copies take two
        // presses of More.
        for (int i = 1; i < copies; ++i)
            Press("Safe/BookDetails/Popup/Body/Count/More");
        return panel;
    }
};

TEST_F(Shop, SeveralBooksAreChargedAtTheFirstCopysPriceAndEachRaisesTheNextPrice) {
    BookProduct& red = *Products().RedBookProduct();
    SetKeys(100);
    ASSERT_EQ(red.Price(), 8);
    OpenBook(red, 3);
    EXPECT_EQ(Screen("Safe/BookDetails/Popup/Body/Count/Label").GetComponent<Label>()->PlainText(), "3");
    Press("Safe/BookDetails/Popup/Body/Buy");
    EXPECT_EQ(Wallet().Keys().Value(), 76) << "three copies at 8, though the second and third cost 10 and 12";
    EXPECT_EQ(Purchases().BoughtBooks.At("red"), 3);
    EXPECT_EQ(red.Price(), 15) << "the next copy is the list's fourth price";
}

// A grant counts the copy in the record; the save that the payment asked for writes it.
TEST_F(Shop, ABooksCountReachesTheFileOnlyWithTheNextSave) {
    Products().RedBookProduct()->GetReward();
    const IapStorageData& counted = StorageService::Instance().User().Data().IapStorageData;
    EXPECT_EQ(counted.BoughtBooks.Find("red") ? *counted.BoughtBooks.Find("red") : 0, 1);
    Relaunch();
    // The record is fetched again because the relaunch loads it anew. Red must have no entry at
    // all, not an entry of zero.
    const IapStorageData& saved = StorageService::Instance().User().Data().IapStorageData;
    EXPECT_EQ(saved.BoughtBooks.Find("red"), nullptr);
}

TEST_F(Shop, TooFewKeysOpenTheKeyPacksAndTakeNothing) {
    BookProduct& red = *Products().RedBookProduct();
    // Three copies cost 3 × 8 = 24, so 23 is one key short of the total yet enough for two copies:
    // the purchase must not be cut down to what the wallet can pay.
    SetKeys(23);
    BookProductDetailsPanel& panel = OpenBook(red, 3);
    Press("Safe/BookDetails/Popup/Body/Buy");
    RunSeconds(0.5);
    EXPECT_EQ(Wallet().Keys().Value(), 23);
    EXPECT_FALSE(Purchases().BoughtBooks.Contains("red"));
    EXPECT_EQ(panel.Count(), 3) << "the details stay open with their count";
    EXPECT_TRUE(IsShown("Safe/BookDetails/Popup"));
}

TEST_F(Shop, TheCountNeverDropsBelowOneAndAStoreProductTakesOnlyOne) {
    OpenBook(*Products().RedBookProduct(), 2);
    const Button& fewer = *Screen("Safe/BookDetails/Popup/Body/Count/Fewer").GetComponent<Button>();
    EXPECT_TRUE(fewer.Interactable());
    Press("Safe/BookDetails/Popup/Body/Count/Fewer");
    // The first press brings 2 down to 1. This one is raised although the button is disabled by
    // then, so the handler itself has to stop at 1.
    Press("Safe/BookDetails/Popup/Body/Count/Fewer");
    EXPECT_FALSE(fewer.Interactable());
    // With the no-break space before the 8 the ending matches the whole number: a price of 18
    // would not pass.
    EXPECT_THAT(Screen("Safe/BookDetails/Popup/Body/Buy/Label").GetComponent<Label>()->PlainText(),
                testing::EndsWith("\u00A08"))
        << "the price of one copy";

    auto& details = *Screen("Safe/Details").GetComponent<ProductDetailsPanel>();
    details.Setup(*Products().SmallGoldProduct(), "store");
    EXPECT_THAT([&] { details.ChangeCountBy(1); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("Count parameter is not supported")));
}

TEST_F(Shop, TheLibraryFromOutsideTheMenuClosesTheWholeShopAndLeavesTheStateAlone) {
    // SetUp has opened the shop, so it is closed first; otherwise this would not be a library
    // opened from outside.
    Resolve<ShopViewModel>().Close();
    RunFrames(2);
    auto& states = Resolve<MainMenuStateMachine>();
    ASSERT_FALSE(IsShown("Safe"));
    Resolve<ShopViewModel>().ShowLibraryAndHideOnBack();
    RunFrames(2);
    EXPECT_TRUE(IsShown("Safe/Library"));
    EXPECT_FALSE(IsShown("Safe/Main"));
    Press("Safe/Library/Back");
    EXPECT_FALSE(IsShown("Safe"));
    EXPECT_NE(dynamic_cast<MainMenuState*>(states.ActiveState()), nullptr);

    // Hiding on back lasts for one visit. This ordinary visit checks that neither the library page
    // nor that mode is left over.
    Resolve<MainMenuViewModel>().Shop();
    RunFrames(2);
    EXPECT_TRUE(IsShown("Safe/Main")) << "the next visit opens on the main page";
    EXPECT_FALSE(IsShown("Safe/Library"));
    Press("Safe/Main/Page/Content/Books/Open");
    Press("Safe/Library/Back");
    EXPECT_TRUE(IsShown("Safe/Main")) << "a normal visit's back button returns to the main page";
}

// The coins slide in from the bar's left end as the pile fills; a wide screen's bar is longer than an upright one's.
TEST_F(Shop, AFullStockpileFillsItsWholeBarAtEveryWidth) {
    Resolve<IRewardStockpileService>().FillUp();
    Resolve<ShopViewModel>().ShowStockpile();
    const std::string bar = "Safe/Main/Page/Content/Stockpile/Panel/Normal/Bar/Track/Window";
    for (const Vec2& window : {Vec2(720, 1280), Vec2(1280, 720), Vec2(2520, 1080)}) {
        engine::Screen::SetWindowSize(window);
        RunSeconds(1.5);
        // The rectangles are optional, so both are checked before their widths are read. Coins of
        // a fixed length could fill the bar at 720 and still fall short at 2520.
        const std::optional<Rect> track = VisibleScreenRect(Screen(bar)),
                                  coins = VisibleScreenRect(Screen(bar + "/Coins"));
        ASSERT_TRUE(track && coins) << window.x;
        EXPECT_NEAR(coins->Width, track->Width, 1) << window.x << " wide";
    }
}

// At every shape the page is no wider than its widest row of tiles needs, and a tab brings its section's heading
// below the shade over the page's top, where it reads whole.
TEST_F(Shop, ThePageIsAsWideAsItsTilesAndATabShowsItsHeadingWhole) {
    const auto bounds = [](std::string_view path) { return RectTransform::Of(&Screen(path))->WorldBounds(); };
    for (const Vec2& window : {Vec2(600, 1400), Vec2(720, 1280), Vec2(900, 1200), Vec2(1280, 720), Vec2(2520, 1080)}) {
        const std::string where = Format("{0}x{1}", window.x, window.y);
        engine::Screen::SetWindowSize(window);
        RunSeconds(0.5);
        Press("Safe/Main/Nav/Daily");
        RunSeconds(1.5);
        float widest = 0;
        for (const char* row : {"Offers/List", "Gold/Grid", "Keys/Grid"}) {
            const GameObject& tiles = Screen(Format("Safe/Main/Page/Content/{0}", row));
            // The limits start inside out, so the first active tile sets both. A row with no
            // active tile gives a width far below zero, which the max below drops.
            float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
            for (const GameObject* tile : tiles.Children())
                if (tile->ActiveSelf()) {
                    const Rect rect = RectTransform::Of(tile)->WorldBounds();
                    left = std::min(left, rect.X);
                    right = std::max(right, rect.Max().x);
                }
            widest = std::max(widest, right - left);
        }
        EXPECT_LE(bounds("Safe/Main/Page").Width, widest * 1.05f) << where;

        // The shade has to be visible first: that shows the tab did scroll the page, and gives the
        // heading check below a shade that is really drawn.
        ASSERT_TRUE(VisibleScreenRect(Screen("Safe/Main/Page/StartShade"))) << where << ": the page has scrolled";
        // World y grows upwards here: the heading's upper edge must lie at or under the shade's
        // lower edge, with one unit to spare for rounding.
        EXPECT_LE(bounds("Safe/Main/Page/Content/Daily/Header").Max().y, bounds("Safe/Main/Page/StartShade").Y + 1)
            << where << ": the heading under the shade";
    }
}

TEST_F(Shop, TheFirstGiftIsFreeAndTheNextCostAnAdUntilTheAdsAreBoughtOff) {
    // The scene numbers its gifts from 1 and the service from 0, so ClaimAdReward(0) takes the
    // gift of R1.
    const auto adMark = [](int gift) { return IsShown(Format("Safe/Main/Page/Content/Daily/Row/R{0}/Ad", gift)); };
    const auto usable = [](int gift) {
        return Screen(Format("Safe/Main/Page/Content/Daily/Row/R{0}", gift)).GetComponent<Button>()->Interactable();
    };
    EXPECT_TRUE(usable(1));
    EXPECT_FALSE(adMark(1)) << "a new player's first gift";
    EXPECT_FALSE(usable(2));
    Resolve<IDailyShopRewardService>().ClaimAdReward(0);
    RunFrames(2);
    EXPECT_FALSE(usable(1));
    EXPECT_TRUE(usable(2));
    EXPECT_TRUE(adMark(2));

    Purchases().BuyDisableAds();
    RunFrames(2);
    EXPECT_FALSE(IsShown("Safe/Main/Page/Content/Daily")) << "the section goes at once";
}

// A gift claimed a day after the first starts the strip again, and the strip shows it at once: a gift left looking
// claimable would take an ad for nothing.
TEST_F(Shop, AGiftClaimedADayLaterShowsTheStripStartedAgain) {
    const auto usable = [](int gift) {
        return Screen(Format("Safe/Main/Page/Content/Daily/Row/R{0}", gift)).GetComponent<Button>()->Interactable();
    };
    auto& gifts = Resolve<IDailyShopRewardService>();
    gifts.ClaimAdReward(0);
    TestClock->MoveCalendar(TimeSpan::FromHours(25));
    // Had the strip merely gone on, claims 0 and 1 would leave gift 1 taken and gift 3 next in
    // turn. The checks below expect the opposite, which tells a restart from a continued run.
    gifts.ClaimAdReward(1);
    RunFrames(2);
    EXPECT_TRUE(usable(1));
    EXPECT_FALSE(usable(3));
}

TEST_F(Shop, AGiftForTheMindStaysLockedUntilTheMindIsOpenAndSaysWhy) {
    auto& gifts = Resolve<IDailyShopRewardService>();
    // Rewards 0 to 3 are taken so that index 4, shown as R5, is next in turn. The status check
    // then proves that the lock comes from the mind and not from the order of the gifts.
    for (int idx = 0; idx < 4; ++idx)
        gifts.ClaimAdReward(idx);
    RunFrames(2);
    ASSERT_EQ(gifts.GetStatus(4), DailyAdRewardStatusEnum::Available);
    const std::string book = "Safe/Main/Page/Content/Daily/Row/R5";
    const Button& gift = *Screen(book).GetComponent<Button>();
    EXPECT_FALSE(gift.Interactable());
    EXPECT_TRUE(IsShown(book + "/Locked"));
    int messages = 0;
    Resolve<IMessageService>().MessageRequestedEvent.Subscribe(this, [&](const LocalizationKey&) { ++messages; });
    Press(book + "/Locked/Tap");
    EXPECT_EQ(messages, 1);

    StorageService::Instance().User().Data().TutorialProgressionData.MindUnlocked = true;
    Screen(book).GetComponent<DailyAdReward>()->Setup();
    EXPECT_TRUE(gift.Interactable());
    EXPECT_FALSE(IsShown(book + "/Locked"));
    // The lock is hidden now, but Press still raises its event, so a handler that did not check
    // the lock would bring the count to 2.
    Press(book + "/Locked/Tap");
    EXPECT_EQ(messages, 1) << "the message is the locked look's alone";
}

TEST_F(Shop, AdRemovalIsOfferedFromTheThirdGameOn) {
    for (const auto [games, offered] : {std::pair{2, false}, std::pair{3, true}}) {
        StorageService::Instance().User().Data().GamesStarted = games;
        // Without this save the relaunch would load a record that lacks the new number of games.
        // The two rounds stand on either side of the limit: 2 games are one short, 3 just reach
        // it.
        StorageService::Instance().SaveAll();
        Relaunch();
        Resolve<MainMenuViewModel>().Shop();
        RunFrames(3);
        EXPECT_EQ(IsShown("Safe/Main/Page/Content/Offers/List/NoAds"), offered) << games << " games";
    }
}

TEST_F(Shop, BoughtOffersSinkBelowTheOthersAtTheNextVisit) {
    const auto order = [] {
        std::vector<std::string> names;
        for (const GameObject* entry : Screen("Safe/Main/Page/Content/Offers/List").Children())
            names.push_back(entry->Name());
        return names;
    };
    // The order is worked out as the shop opens, so a purchase moves its offer only after a close
    // and a new visit.
    const auto visitAgain = [this] {
        Resolve<ShopViewModel>().Close();
        RunFrames(2);
        Resolve<MainMenuViewModel>().Shop();
        RunFrames(2);
    };
    using Names = std::vector<std::string>;
    ASSERT_EQ(order(), (Names{"Newcomer", "Midas", "NoAds"}));
    Purchases().BuyMidas();
    EXPECT_EQ(order(), (Names{"Newcomer", "Midas", "NoAds"})) << "nothing moves while the player looks";
    visitAgain();
    EXPECT_EQ(order(), (Names{"Newcomer", "NoAds", "Midas"})) << "the Hand alone moves only itself";
    Purchases().SetDidBuyNewPlayerCombo();
    visitAgain();
    // Both bought offers now stand below NoAds and keep their own order. Sorting by time of
    // purchase would put Midas before Newcomer, as it was bought first.
    EXPECT_EQ(order(), (Names{"NoAds", "Newcomer", "Midas"}));
}

TEST_F(Shop, ABookUpCloseShowsThePowerItsThoughtsMayHave) {
    const auto range = [](BookProduct& book) {
        OpenBook(book, 1);
        return Screen("Safe/BookDetails/Popup/Body/Power/Value").GetComponent<Label>()->PlainText();
    };
    // The least of a common thought, and twice the most of the book's best: a rare idea, or for the worn book, which
    // holds no ideas, a rare thought.
    EXPECT_EQ(range(*Products().RedBookProduct()), "min 20 - max 190");
    // By the rule above, the upper ends put the best of the red book at 95 and that of the regular
    // book at 45.
    EXPECT_EQ(range(*Products().RegularBookProduct()), "min 20 - max 90");
}

TEST_F(Shop, ABookUpCloseListsTheThoughtsItMayHoldInWordsAndPictures) {
    const auto shown = [this](std::string_view path) {
        RunFrames(2); // what was there before goes at the end of the frame
        return std::ranges::count_if(Screen(path).Children(), &GameObject::ActiveSelf);
    };
    // A coloured book's six kinds, of which the words show four, each picture in its colour; a book of any colour has a
    // picture for every colour of each of its three kinds. The second book's list takes the first one's place.
    const struct {
        BookProduct* Book;
        // The regular book's 12 pictures are its three kinds in four colours each.
        long Lines, Pictures;
        const char* FirstLine;
    } cases[] = {{Products().RedBookProduct().Get(), 4, 6, "1-2 × red thought"},
                 {Products().RegularBookProduct().Get(), 3, 12, "1 × any thought"}};
    for (const auto& c : cases) {
        OpenBook(*c.Book, 1);
        EXPECT_EQ(shown("Safe/BookDetails/Popup/Body/Thoughts"), c.Lines) << c.Book->Name();
        EXPECT_EQ(shown("Safe/BookDetails/Popup/Body/Pictures"), c.Pictures) << c.Book->Name();
        // Child 0 is passed over, as the first written line sits at index 1. It is read after the
        // counts, because those run the frames that clear the previous book's lines.
        const GameObject& first = *Screen("Safe/BookDetails/Popup/Body/Thoughts").Children()[1];
        EXPECT_EQ(first.Find("Count")->GetComponent<Label>()->PlainText(), c.FirstLine) << c.Book->Name();
    }
}

TEST(TimedOfferText, CountsWholeHoursPastADay) {
    // The last two cases are one second apart: 172799 seconds read 47:59:59 and 172800 must read
    // 48:00:00. A format that wrapped at 24 hours would lose the whole days.
    const struct {
        double Seconds;
        const char* Text;
    } cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {47 * 3600 + 59 * 60 + 59, "47:59:59"}, {2 * 86400, "48:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(TimedIapProductView::TimerText(TimeSpan::FromSeconds(c.Seconds)), c.Text) << c.Seconds;
}

// A tile told to await the store covers itself at each set-up until the store has answered, and no longer once told
// to stop.
TEST_F(Shop, ATileAwaitsTheStoreOnlyWhileItIsToldTo) {
    WriteContent("test/tile", R"(
like: ui/menu/shop/_pack_tile
components: [PurchasableProductView: {productLoadingOverlay: Loading}]
children: {Loading: {components: [ProductLoadingOverlay: {root: Cover, spinnerTransform: Cover}], children: {Cover: {}}}})");
    const Ref<PurchasableProductView> tile = Instantiator::Instance().Instantiate(
        Ref<PurchasableProductView>(LoadTemplate<PurchasableProductView>("test/tile")),
        &Resolve<MainMenuContext>().RootCanvas().GetTransform());
    GameObject& cover = *tile->GetObject().Find("Loading/Cover");
    ProductData& pack = *Products().SmallGoldProduct();
    // The cover is lit by hand before each set-up so that the result tells two cases apart: true
    // means the set-up left the cover alone, false that the tile awaited the store and cleared the
    // cover once it had answered.
    const auto coveredAfterSetup = [&] {
        cover.SetActive(true);
        tile->Setup(pack);
        RunFrames();
        return cover.ActiveSelf();
    };
    ASSERT_TRUE(coveredAfterSetup()) << "a tile awaited the store unasked";
    tile->ShowAwaitPurchaseComplete();
    RunFrames();
    EXPECT_FALSE(cover.ActiveSelf()) << "the answered store left the tile covered";
    EXPECT_FALSE(coveredAfterSetup());
    tile->HideAwaitPurchaseView();
    EXPECT_TRUE(coveredAfterSetup()) << "the tile still awaits the store";
}

// A product shows its icon unless it is marked as drawn by its animation, which then gives the icon its first frame.
TEST_F(Shop, AProductIsDrawnByItsAnimationOnlyWhenMarkedSo) {
    const AssetRef<Sprite> firstFrame = SheetAnimationSo::OfArt("art/ui/eye/Idle")->Animation().Frames.at(0);
    // The text serves both as the end of the address and as the value of hasAnimation. The two
    // products therefore differ in that mark alone, and each names an icon as well as an
    // animation.
    for (const std::string marked : {"false", "true"}) {
        const std::string address = "test/product_" + marked;
        WriteContent(address, R"(
type: GameProductData
productIcon: art/icons/shop/gold_1
productSheetAnimation: art/ui/eye/Idle
hasAnimation: )" + marked);
        const auto product = Content::Load<GameProductData>(address);
        const bool animated = marked == "true";
        EXPECT_EQ(product->HasAnimation(), animated);
        EXPECT_EQ(product->ProductIcon(), animated ? firstFrame : Content::Load<Sprite>("art/icons/shop/gold_1"));
    }
}

} // namespace
} // namespace dravelund
