/*
 * Makes the menu's types known to the engine through Types::Add, all from one function. It first
 * lets the entries of MainMenuScreens() add types through their own optional hook, then adds a
 * long fixed list. A type therefore gets in either by a screen's hook or by being named below.
 * Nothing is returned or kept here: the whole effect lies in what the hooks and Types::Add record.
 * As the types are passed as template arguments, the header that declares a type has to be
 * included above before it can be named.
 */
#include "ui/menu/host/types.h"

#include "engine/scene/template.h"
#include "shell/widgets/dissolve_shader_controller.h"
#include "ui/menu/achievements/achievements_list.h"
#include "ui/menu/achievements/achievements_screen_view.h"
#include "ui/menu/achievements/take_all_button.h"
#include "ui/menu/compensation/upgrade_compensation_view.h"
#include "ui/menu/daily/daily_reward_main_menu_button.h"
#include "ui/menu/daily/daily_screen_view.h"
#include "ui/menu/descent/descent_screen_view.h"
#include "ui/menu/descent/heat_screen_view.h"
#include "ui/menu/heroes/heroes_buttons.h"
#include "ui/menu/heroes/heroes_screen.h"
#include "ui/menu/heroes/stats_screen_soul_tab.h"
#include "ui/menu/heroes/stats_screen_view.h"
#include "ui/menu/host/main_menu_screens.h"
#include "ui/menu/host/main_menu_templates_registry.h"
#include "ui/menu/host/main_menu_view.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/rate/rate_us_popup.h"
#include "ui/menu/rewards/chest_selection_views.h"
#include "ui/menu/rewards/reward_sequences.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/shop/daily_ad_reward.h"
#include "ui/menu/shop/fast_selection.h"
#include "ui/menu/shop/product_details_panel.h"
#include "ui/menu/shop/product_views.h"
#include "ui/menu/shop/purchasable_products_view.h"
#include "ui/menu/shop/shop_view.h"
#include "ui/menu/shop/shop_widgets.h"
#include "ui/menu/stockpile/reward_stockpile_widgets.h"
#include "ui/menu/story/story_progress_popup_view.h"
#include "ui/menu/tutorial/meta_tutorial_config.h"
#include "ui/menu/tutorial/tutorial_hand_pointer.h"
#include "ui/menu/upgrade/paintings_screen_view.h"
#include "ui/menu/upgrade/roulette_view.h"
#include "ui/menu/upgrade/stat_upgrade_widgets.h"
#include "ui/menu/upgrade/upgrade_screen_mobile_view.h"
#include "ui/menu/upgrade/upgrade_screen_view.h"
#include "ui/menu/widgets/currency_views.h"
#include "ui/menu/widgets/diseases_progress_panel.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {

// A class left out of these lists still compiles, since nothing here compares them with the
// classes that exist, so a new component or asset has to be entered by hand. Removing or renaming
// a listed class does stop the build until its entry follows.
void RegisterMenuHostTypes() {
    // AddTypes may be empty: an entry without a hook is passed over, where calling it would be a
    // call through nothing. The hooks run in the order MainMenuScreens() gives, before the first
    // fixed list is added.
    for (const MainMenuScreen& screen : MainMenuScreens())
        if (screen.AddTypes) screen.AddTypes();
    // The mobile and the standalone variants are both added with no test of the platform, so the
    // same build knows either pair.
    Types::Add<MainMenuMobileTemplatesRegistry, MainMenuStandaloneTemplatesRegistry, MainMenuMobileView,
               MainMenuStandaloneView, PlayPanel, MainMenuButtonLabelsSizeController>();
    // Only the components and the asset of messages.h belong here. IMessageService and
    // MessageService derive from neither Component nor Asset and so are left out.
    Types::Add<MessageDisplayPopup, FeatureUnlockView, FeatureUnlockTemplateRegistry>();
    // PurchasableProductView, in the singular, is a different type from the
    // PurchasableProductsView of the next call. Both entries are needed.
    Types::Add<BuyCurrencyPanel, PurchasableProductView>();
    Types::Add<ShopView, BookShopView, FastSelection, ShopNavigationButton, PurchasableProductsView,
               ProductDetailsPanel, BookProductDetailsPanel, ProductLoadingOverlay, GodRaysView,
               MandatoryAdsMessageView, ShopMainMenuButton, DailyAdReward, DailyAdRewardsPanel, RewardStockpilePanel>();
    Types::Add<ScrollSnap, RectContainer, CurrencyLabel, CurrenciesGroup, DiseasesProgressPanel, HeroDeceaseView>();
    // The calls don't divide strictly by screen: the button that takes the achievements' rewards
    // is added here among the daily types. Search for a type's name before adding it.
    Types::Add<DailyScreenView, DailyRewardListElement, TakeEverythingAchievementsRewardButtonView>();
    Types::Add<DailyRewardMainMenuButton>();
    Types::Add<UpgradeScreenView, HeroesScreen, HeroesMainMenuButton, MindButton, ShowComicButton, HeroSelectionElement,
               StatView, StatsScreenSoulTab>();
    Types::Add<StatsScreenView, StatsScreenTabButton, StatsAbilityView, StatsScreenAbilitiesTab, StatsScreenMindTab,
               StatsScreenMindTabThoughtView>();
    Types::Add<StatUpgradeController, UpgradeIcon, StatUpgradePopup, UpgradeLevelStatsDisplay, SoulLevelStatsPanel,
               SoulLevelStatElementView>();
    // DissolveShaderController is a shared widget of the shell, added here along with the
    // paintings.
    Types::Add<PaintingsScreenView, PaintingView, PaintingItemView, UpgradePaintingButton, PaintingIncreaseStatsView,
               DissolveShaderController>();
    Types::Add<RouletteView, RouletteItemView>();
    Types::Add<UpgradeScreenMobileView, UpgradeButton, UpgradePriceText, MetaUpgradeLevelView, KeyRouletteButton,
               AdUpgradeButton, PurchasableUpgradesPanel, PurchasableUpgradeButton>();
    Types::Add<RewardStockpileButton, RewardStockpileUpgradeButton, RewardStockpileCollectText>();
    Types::Add<MaskedAreaView, InverseImageMask, InverseMaskRaycastCatcher, RectFit>();
    Types::Add<HeatScreenView, HeatConditionView, HeatBarView, DescentScreenMobileView, DescentWorldUiElement,
               WorldSelectionDotView>();
    Types::Add<AchievementsMobileView, AchievementsList, AchievementProgressView, AchievementDescriptionView,
               AchievementRewardButton, AchivementsMainMenuButton, AchievementRowParts>();
    // Naming AchievementProgressView above doesn't bring these in. Types::Add is given just the
    // types written between its brackets, so a further kind of achievement view needs an entry of
    // its own.
    Types::Add<HeroLevelAchievementView, CompleteStageAchievementView, KillAnyEnemyAchievementView,
               KillEnemyAchievementView, KillBossAchievementView, KillAllEnemiesAchievementView,
               AbilityLevelAchievementView, UpgradeAllAbilitiesAchievementView, MetaUpgradeAchievementView>();
    Types::Add<StoryModeProgressConfig, StoryModeProgressPopupView, StageProgressPartView, ClosePopupButton>();
    Types::Add<RewardConfig, RewardScreenMobileView, CurrencyRewardSequence, UnlockedHeroRewardSequence,
               UnlockSkinRewardSequence, BookRewardSequence, IapProductRewardSequence, ProductRewardSequence,
               EyeOfTrueSightRewardSequence, GameModeOpenedRewardSequence, ComicRewardSequence,
               UnlockedChestRewardSequence>();
    Types::Add<SelectorView, SelectionOptionView, SelectionEnvironment, ChestRewardSelectionScreenView,
               PowerDesireUpgradeButton, PowerDesireView>();
    Types::Add<UpgradeCompensationData, UpgradeCompensationView>();
    Types::Add<MetaTutorialConfig, TutorialHandView, TutorialHandViewFactoryConfig>();
    Types::Add<RateUsConfig, RateUsPopup, RateUsStarsController, RateUsStar, RateUsRateButton>();
}

} // namespace dravelund
