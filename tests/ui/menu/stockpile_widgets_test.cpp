/*
 * Checks two stockpile widgets built from inline content: the button that sells more capacity and
 * the coin row that shows how full the pile is. The wallet belongs to the fixture's storage, so a
 * test changes the balance and sees whether the button follows. The coin row takes a fill share
 * from 0 to 1 and needs time to run when a coin falls.
 */
#include "commerce/shop/product_data.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "meta/stockpile/reward_stockpile_configuration.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/storage_test.h"
#include "support/ui_test.h"
#include "ui/menu/stockpile/reward_stockpile_widgets.h"

namespace dravelund {
namespace {

class StockpileWidgets : public WithStorage<UiTest> {
protected:
    void ShowUpgradeButton() {
        Show(R"(
        Upgrade:
          components:
            - Button
            - RewardStockpileUpgradeButton:
                {button: ., buyView: Buy, maxView: Max, changeLabel: Buy/Change, maxValueLabel: Max/Value,
                 priceLabel: Buy/Price, changeFormat: stockpile.upgrade.change,
                 maxValueFormat: stockpile.upgrade.max, currencyToStringSo: tables/currencies_plain}
          size: [400, 200]
          children:
            Buy:
              children:
                Change: {components: [Label, LocalizedTextWithParameters]}
                Price: {components: [Label]}
            Max:
              children:
                Value: {components: [Label, LocalizedTextWithParameters]})");
    }

    void ShowCoinRow() {
        // The five coins and the falling one start inactive, so what is lit later was lit by the
        // widget.
        Show(R"(
        Stockpile:
          size: [600, 200]
          components:
            - Button
            - RewardStockpileButton:
                {button: ., collectButton: Collect, collectButtonLabel: Collect/Label, stockpiledText: Amount,
                 timerText: Timer, fullText: stockpile.full, coins: [Coins/0, Coins/1, Coins/2, Coins/3, Coins/4], fallingCoin: Falling,
                 fallingCoinStartPosition: Start, currencyToStringSo: tables/currencies_plain}
          children:
            Collect: {components: [Button], children: {Label: {components: [Label]}}}
            Amount: {components: [Label]}
            Timer: {components: [Label]}
            Start: {}
            Falling: {active: false, components: [Image, ImageSheetAnimator]}
            Coins:
              children: {"0": {active: false}, "1": {active: false}, "2": {active: false}, "3": {active: false},
                         "4": {active: false}})");
    }

    // Draws the row as text, one sign per coin from the left, so a failed check shows which coins
    // were lit.
    std::string LitCoins() {
        std::string lit;
        for (int i = 0; i < 5; ++i)
            lit += At(Format("Stockpile/Coins/{0}", i)).GetObject().ActiveSelf() ? '*' : '.';
        return lit;
    }

    WalletProvider& Wallet() { return Storage().Wallet(); }
};

TEST_F(StockpileWidgets, TheLastLevelLeavesTheButtonUnusableWhateverTheWalletDoes) {
    ShowUpgradeButton();
    auto& upgrade = At<RewardStockpileUpgradeButton>("Upgrade");
    const Button& button = At<Button>("Upgrade");
    int bought = 0;
    upgrade.SuccessfullyBoughtItemEvent.Subscribe(this, [&] { ++bought; });
    const AssetRef<RewardStockpileConfiguration> stockpile =
        Content::Load<RewardStockpileConfiguration>("rewards/stockpile");
    Wallet().Add(CurrencyEnum::Gold, 1000 - Wallet().Gold().Value());

    upgrade.ShowBuyView();
    upgrade.SetItem(stockpile->GetCapacityPurchasableItem(2));
    EXPECT_TRUE(button.Interactable());
    // 1000 - 700 leaves 300, below the price of 400. SetItem is not called again, so the button
    // has to follow the wallet by itself.
    Wallet().Take(CurrencyEnum::Gold, 700);
    EXPECT_FALSE(button.Interactable()) << "400 gold is out of reach with 300";

    upgrade.ShowMaxView(2900);
    EXPECT_TRUE(At("Upgrade/Max").GetObject().ActiveSelf());
    EXPECT_FALSE(At("Upgrade/Buy").GetObject().ActiveSelf());
    EXPECT_THAT(At<Label>("Upgrade/Max/Value").PlainText(), testing::HasSubstr("2900 · max"));
    // 300 + 5000 = 5300 would easily pay for the earlier item of 400, so a button that still
    // followed the wallet for that item would become usable here.
    Wallet().Add(CurrencyEnum::Gold, 5000);
    EXPECT_FALSE(button.Interactable()) << "a wallet change after the last level";
    Tap("Upgrade");
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Wallet().Gold().Value(), 5300) << "nothing is charged";
}

TEST_F(StockpileWidgets, TheCoinRowFillsWithAFallingCoinAndShrinksAfterACapacityUpgrade) {
    ShowCoinRow();
    auto& stockpile = At<RewardStockpileButton>("Stockpile");
    // 0.99 × 5 = 4.95 is rounded down to four coins. Three light at once, and the fourth only when
    // the falling coin has landed.
    stockpile.ShowCoins(0.99f);
    EXPECT_EQ(LitCoins(), "***..") << "the fourth is still falling";
    EXPECT_TRUE(At("Stockpile/Falling").GetObject().ActiveSelf());
    RunSeconds(1.2);
    EXPECT_EQ(LitCoins(), "****.");
    EXPECT_FALSE(At("Stockpile/Falling").GetObject().ActiveSelf());

    stockpile.ShowCoins(1);
    RunSeconds(1.2);
    EXPECT_EQ(LitCoins(), "*****");

    // 0.45 × 5 = 2.25 gives two coins. A shrinking row changes at once and drops no coin, so it is
    // checked without letting time run.
    stockpile.ShowCoins(0.45f);
    EXPECT_EQ(LitCoins(), "**...") << "a larger pile holds the same gold in fewer coins";
    EXPECT_FALSE(At("Stockpile/Falling").GetObject().ActiveSelf());
    stockpile.ShowCoins(0);
    EXPECT_EQ(LitCoins(), ".....");
}

} // namespace
} // namespace dravelund
