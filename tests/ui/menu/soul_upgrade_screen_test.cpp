/*
 * Checks the soul upgrade widgets at two depths. One fixture builds them from inline content over
 * a test storage and reads their labels and buttons. The other works in a launched game and hangs
 * a widget or the whole screen under the menu's root canvas, so that the real wallet, levels and
 * saving take part. There a test calls Launch before Open, and Open again after a relaunch or
 * after a change that the screen must show from its start.
 */
#include "core/utils/instantiator.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "support/storage_test.h"
#include "support/ui_test.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/stats/stats_view.h"
#include "ui/menu/upgrade/stat_upgrade_widgets.h"
#include "ui/menu/upgrade/upgrade_screen_mobile_view.h"

namespace dravelund {
namespace {

class SoulUpgradeScreen : public WithStorage<UiTest> {
protected:
    bool Shown(std::string_view path) const { return At(path).GetObject().ActiveInHierarchy(); }
    bool Usable(std::string_view path) const { return At<engine::Button>(path).Interactable(); }
};

TEST_F(SoulUpgradeScreen, TheKeyButtonShowsItsPriceOrFreeAndHidesBothWhenDeactivated) {
    Show(R"(
    Spin:
      size: [400, 200]
      components:
        - Image
        - Button
        - KeyRouletteButton: {priceText: Price, freeText: Free, button: ., image: ., currencyToStringSo: tables/currencies}
      children:
        Price: {components: [Label, LocalizedTextWithParameters: {key: soul_screen.spin_price}]}
        Free: {components: [Label, LocalizedText: {key: soul_screen.free}]})");
    auto& spin = At<KeyRouletteButton>("Spin");

    // A price of 0 is what makes the button free: the free text then stands in for the price, with
    // no separate flag.
    spin.UpdateView(0);
    spin.Enable();
    EXPECT_TRUE(Shown("Spin/Free"));
    EXPECT_FALSE(Shown("Spin/Price"));
    EXPECT_TRUE(Usable("Spin"));

    spin.UpdateView(4);
    spin.Disable();
    EXPECT_FALSE(Shown("Spin/Free"));
    // Disable takes away only the press, so a button out of reach still tells its cost.
    EXPECT_TRUE(Shown("Spin/Price"));
    EXPECT_EQ(At<Label>("Spin/Price").Text(), "<sprite=1>\u00A04");
    EXPECT_FALSE(Usable("Spin"));

    spin.Deactivate();
    EXPECT_FALSE(Shown("Spin/Free"));
    EXPECT_FALSE(Shown("Spin/Price"));
    // The price changes while both texts are hidden, so Activate has to show the text for the
    // latest price, not for the earlier 4. The button must also be usable again, although Disable
    // was called before and Enable has not been called since.
    spin.UpdateView(0);
    spin.Activate();
    EXPECT_TRUE(Shown("Spin/Free"));
    EXPECT_TRUE(Usable("Spin"));
}

// Each label writes the worth of its own upgrade at the level bought, in the format of its stat.
TEST_F(SoulUpgradeScreen, TheStatsPanelWritesEachUpgradesWorthInItsLabelsFormat) {
    using G = StatsChangeStringGenerator;
    // Label and upgrade names differ for some stats, such as coinGain and gold, so each row gives
    // both, with the formatter its label must use.
    const struct {
        std::string label;
        std::string upgrade;
        std::string (*format)(float);
    } rows[] = {{"maxHealth", "maxHealth", &G::GetMaxHealth},
                {"force", "force", &G::GetForce},
                {"criticalHitChance", "criticalHit", &G::GetCriticalHitChance},
                {"cooldown", "cooldown", &G::GetCooldown},
                {"speed", "speed", &G::GetSpeed},
                {"projectileCount", "projectileCount", &G::GetProjectileCount},
                {"vampirism", "vampirism", &G::GetVampirism},
                {"regeneration", "regeneration", &G::GetRegeneration},
                {"experienceGain", "experience", &G::GetExperienceGain},
                {"pickUpRange", "pickUpRange", &G::GetPickUpRange},
                {"coinGain", "gold", &G::GetCoinGain},
                {"additionalAbilities", "abilities", &G::GetAdditionalAbilities}};
    const auto upgrade = [](const std::string& name) { return Content::Load<StatUpgradeData>("soul/stats/" + name); };
    std::string fields, children;
    for (const auto& row : rows) {
        // The view's field for additionalAbilities ends in UpgradeData, while the other fields end
        // in StatUpgradeData.
        const char* data = row.label == "additionalAbilities" ? "UpgradeData" : "StatUpgradeData";
        // For force this adds "force: force, forceStatUpgradeData: soul/stats/force, ", which
        // names the label's object first and then its upgrade.
        fields += row.label + ": " + row.label + ", " + row.label + data + ": soul/stats/" + row.upgrade + ", ";
        children += row.label + ": {components: [Label]}, ";
    }
    WriteContent("test/stats", "components: [StatsView: {" + fields + "}]\nchildren: {" + children + "}");
    StatUpgradeLevelsProvider& levels = Storage().StatUpgradeLevels();
    for (const auto& row : rows)
        levels.SetValueByEnum(upgrade(row.upgrade)->Type(), 2);

    const Ref<StatsView> view = Instantiate(LoadTemplate<StatsView>("test/stats"), {.Services = Services.get()});
    view->SetStats();
    for (const auto& row : rows) {
        const float worth = upgrade(row.upgrade)->CurrentLevelValue();
        // A worth of 0 could let a label pass that ignored the bought level, so it is ruled out
        // first.
        EXPECT_NE(worth, 0) << row.upgrade;
        EXPECT_EQ(view->GetObject().Find(row.label)->GetComponent<Label>()->Text(), row.format(worth)) << row.label;
    }
}

// The whole screen in the real menu, opened where no menu leads to it.
class SoulUpgradeScreenInMenu : public GameTest {
protected:
    // Needs a launched game. The first second lets the menu settle; then a new screen goes under
    // the root canvas and its RunUpgrades button is raised, so the popup with the Buy buttons is
    // open on return. Each call makes another screen and points Screen at it.
    void Open() {
        RunSeconds(1);
        Screen = Instantiator::Instance().Instantiate(
            Ref<UpgradeScreenMobileView>(LoadTemplate<UpgradeScreenMobileView>("ui/menu/soul/upgrade")),
            &Resolve<MainMenuContext>().RootCanvas().GetTransform());
        RunSeconds(0.5);
        Ref(Screen->GetObject().Find("Root/Safe/Actions/RunUpgrades"))->GetComponent<engine::Button>()->OnClick.Raise();
        RunSeconds(0.5);
    }

    static WalletProvider& Wallet() { return Resolve<IStorageService>().Wallet(); }
    static void SetGold(int gold) { Wallet().Add(CurrencyEnum::Gold, gold - Wallet().Gold().Value()); }
    // Looks the button up through the current Screen, so Open must come first, and again after a
    // relaunch.
    engine::Button& Buy(std::string_view upgrade) const {
        return *Ref(Screen->GetObject().Find(Format("Root/RunUpgrades/Popup/Body/Grid/{0}/Buy", upgrade)))
                    ->GetComponent<engine::Button>();
    }
    bool Bought(std::string_view upgrade) const {
        return Screen->GetObject().Find(Format("Root/RunUpgrades/Popup/Body/Grid/{0}/Bought", upgrade))->ActiveSelf();
    }

    Ref<UpgradeScreenMobileView> Screen;
};

TEST_F(SoulUpgradeScreenInMenu, TheStripsLastStepAndBlinksLingerAsItsCurveEndsAndThenItsPopupShows) {
    Launch();
    // With one icon and no additional elements the strip takes a single step, where the curve
    // already stands at its end value of 3. The popup's card starts inactive, so the last check
    // sees a real change.
    WriteContent("test/strip", R"(
components:
  - StatUpgradeController:
      selectAnimationTick: 0.1
      additionalElementsCount: 0
      selectedDurationCurve: {0: 1, 1: 3}
      upgradeIcons: [Force]
      statUpgradePopup: Popup
      root: .
children:
  Force: {like: ui/menu/soul/_icon, stat: soul/stats/force}
  Popup:
    components:
      - StatUpgradePopup: {root: Card, iconImage: Card, button: Card, nameLabel: Card/Text, descriptionLabel: Card/Text,
                           changeLabel: Card/Text, levelLabel: Card/Text}
    children:
      Card: {active: false, components: [Image, Button], children: {Text: {components: [Label]}}}
)");
    const Ref<StatUpgradeController> strip = Instantiator::Instance().Instantiate(
        Ref<StatUpgradeController>(LoadTemplate<StatUpgradeController>("test/strip")),
        &Resolve<MainMenuContext>().RootCanvas().GetTransform());
    RunFrames(1);
    Owner listener;
    bool finished = false;
    strip->OnSelectionAnimationFinishEvent.Subscribe(&listener, [&] { finished = true; });
    strip->ShowSelectionAnimation(*Content::Load<StatUpgradeData>("soul/stats/force"));
    // One step of 0.1 s and four blinks from 0.11 s, each three times as long as the curve ends at 3: 1.83 s.
    RunSeconds(1.7);
    // Without the factor of 3 the run would last 1.83 / 3 = 0.61 s and be over by now. Still
    // running at 1.7 s shows that the curve's end is applied; by 2.0 s it must have finished.
    EXPECT_FALSE(finished);
    RunSeconds(0.3);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(strip->GetObject().Find("Popup/Card")->ActiveInHierarchy());
}

TEST_F(SoulUpgradeScreenInMenu, TheUpgradesPriceIsItsGoldAlsoWhenItCostsNothing) {
    Launch();
    Open();
    const auto price = [this] {
        return Ref(Screen->GetObject().Find("Root/Safe/Actions/Upgrade/Price"))->GetComponent<engine::Label>()->Text();
    };
    EXPECT_EQ(price(), "0<sprite=2>") << "the first soul upgrade costs nothing";
    // Counts one upgrade for the character, which makes the next one cost 100. The second Open
    // gives a screen made with the new count.
    Resolve<IStorageService>().StatUpgradeLevels().IncreaseUpgradeNumByCharacter("orphan");
    Open();
    EXPECT_EQ(price(), "100<sprite=2>");
}

TEST_F(SoulUpgradeScreenInMenu, ARunUpgradeIsBoughtOnceAndStaysBoughtAfterARestartWhateverTheWallet) {
    Launch();
    Open();
    // Lies between the two prices: enough for DashCooldown, too little for SecondDash.
    SetGold(2500);
    RunFrames(1);
    EXPECT_FALSE(Buy("SecondDash").Interactable()) << "3000 gold";
    ASSERT_TRUE(Buy("DashCooldown").Interactable()) << "2000 gold";

    const auto& currencies = *Content::Load<CurrencyToStringSo>("tables/currencies");
    EXPECT_EQ(Ref(Buy("DashCooldown").GetObject().Find("Label"))->GetComponent<engine::Label>()->Text(),
              currencies.GenerateString(CurrencyEnum::Gold, 2000))
        << "the sign, then the price";

    Buy("DashCooldown").OnClick.Raise();
    // 2500 less 2000. The charge, the record and the disabled button are all checked with no frame
    // in between, so they must follow from the click itself.
    EXPECT_EQ(Wallet().Gold().Value(), 500);
    EXPECT_TRUE(Resolve<IStorageService>().PurchasableUpgrades().DashCooldownReduction());
    EXPECT_FALSE(Buy("DashCooldown").Interactable());

    // Nothing here asks for a save, so the purchase itself must have had the record written for it
    // to outlast the relaunch.
    Relaunch();
    Open();
    // This is far above both prices, so a lack of gold cannot be what disables DashCooldown.
    // SecondDash, now usable, shows that the buttons have seen the new balance.
    SetGold(100000);
    RunFrames(1);
    EXPECT_TRUE(Bought("DashCooldown"));
    EXPECT_FALSE(Buy("DashCooldown").Interactable());
    EXPECT_TRUE(Buy("SecondDash").Interactable());
    EXPECT_FALSE(Bought("SecondDash"));
}

} // namespace
} // namespace dravelund
