/*
 * Builds the main menu's container scope and runs the menu from start-up to teardown.
 * MainMenuScope takes its assets from the scene data through Describe, then Configure registers
 * them with the menu's services, view models and views, and the entry point last.
 * MainMenuEntryPoint's routine waits for the application's start-up, settles which hero is
 * selected and only then initialises the menu's services and interface. Order matters there, as
 * later steps read state that earlier ones write.
 */
#include "app/scopes.h"

#include "app/startup/app_initialization_service.h"
#include "commerce/monetisation/ads/ad_placements.h"
#include "commerce/monetisation/ads/ads_utility.h"
#include "commerce/monetisation/analytics/debug_analytics_service.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "core/utils/factory.h"
#include "core/utils/instantiator.h"
#include "engine/container/scope.h"
#include "engine/scene/template.h"
#include "gameplay/actors/character_lists.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "ledger/chest/chest_selection.h"
#include "meta/daily/daily_reward_service.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "meta/rewards/reward_service.h"
#include "meta/roulette/roulette_service.h"
#include "meta/soul/soul_upgrade_sale.h"
#include "meta/soul/upgrade_tables.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "meta/startup/saved_hero.h"
#include "meta/stockpile/reward_stockpile_configuration.h"
#include "meta/stockpile/reward_stockpile_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "ui/menu/compensation/upgrade_compensation_service.h"
#include "ui/menu/diseases/get_diseases_view_factory.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/host/main_menu_screens.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_templates_registry.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/offers/new_player_timed_combo.h"
#include "ui/menu/rate/rate_us.h"
#include "ui/menu/rewards/reward_screen.h"
#include "ui/menu/story/story_progress_popup.h"
#include "ui/menu/story/story_progress_service.h"
#include "ui/menu/tutorial/content_presentation_service.h"
#include "ui/menu/tutorial/meta_tutorial_config.h"
#include "ui/menu/tutorial/meta_tutorial_service.h"

#include <algorithm>

namespace dravelund {
namespace {

class MainMenuEntryPoint : public Owner {
public:
    MainMenuEntryPoint(IAppInitializationService& initialization, IGameStartupService& startup,
                       IAnalyticsService& analytics, Container& services)
        : _initialization(initialization),
          _startup(startup),
          _services(services),
          _errorReports(analytics.DebugAnalytics()) {}

    void Initialize() { StartRoutine(Run()); }
    // The interface goes first, while the services behind it are still up. The analytics flush
    // comes last so that it also covers anything recorded during the disposals.
    void Dispose() {
        _services.Resolve<MainMenuGui>().Dispose();
        _services.Resolve<IRewardStockpileService>().Dispose();
        _services.Resolve<IRateUsService>().Dispose();
        _services.Resolve<IStoryProgressService>().Dispose();
        _services.Resolve<IMetaTutorialService>().Dispose();
        _errorReports.Flush();
    }

private:
    Routine Run() {
        // The preloader awaits the same call before it loads this scene, and so does a launch
        // straight into a scene, so Initialize is called more than once and has to allow for that.
        co_await _initialization.Initialize();
        // Has to come before the hero is compared with the pool below, as the comparison reads the
        // hero from the same service.
        _startup.RevertTryMode();
        // A run may play a hero of its own, as the tutorial does; left early, it must not stay the next run's.
        const CharactersPool& pool = _services.Resolve<CharactersPool>();
        // A hero in the pool is kept; one outside it is replaced by the saved choice. With a pool
        // of A and B, a selected B stays, while a C left over from a run leads to SelectSavedHero.
        if (std::ranges::find(pool.Characters(), _startup.Hero()) == pool.Characters().end())
            SelectSavedHero(pool, _services.Resolve<IStorageService>(), _startup,
                            _services.Resolve<IHeroSkinsService>());
        // An endless run costs energy, so the play button must not start another.
        if (const auto scenario = _startup.RunScenario();
            scenario && scenario->GameMode() == GameModeEnum::InfinityGame)
            _startup.SetHero(*_startup.Hero());
        DebugAnalyticsServiceExtensions::SetMainMenuDetails(_errorReports);
        // These read the save as they are made, so not before the start-up has settled it.
        _services.Resolve<IRewardStockpileService>().Initialize();
        _services.Resolve<MainMenuGui>().Initialize();
        _services.Resolve<IRouletteService>().Initialize();
        _services.Resolve<IRewardService>().Initialize();
        AdsUtility::TryShowInter(InterstitialAdPlacements::MAIN_MENU);
        _services.Resolve<IContentPresentationService>().Start();
    }

    IAppInitializationService& _initialization;
    IGameStartupService& _startup;
    // Kept so that Run can resolve the menu's services late; as constructor parameters they would
    // be made before the start-up had been awaited.
    Container& _services;
    IDebugAnalyticsService& _errorReports;
};

class MainMenuScope : public Scope {
public:
    // The strings are keys in the scene data and need not match the member: metaTutorialConfig
    // fills _featureUnlockConfig. The register methods dereference the assets marked Required
    // without a check, so dropping a Required here calls for a check there. Only mainMenuContext
    // and music are left unmarked.
    void Describe(Fields& fields) override {
        fields("mainMenuContext", _mainMenuContext);
        fields("dailyRewardsConfig", _dailyRewardsConfig).Required();
        fields("chestData", _chestData).Required();
        fields("upgradeDropData", _upgradeDropData).Required();
        fields("rouletteConfiguration", _rouletteConfiguration).Required();
        fields("upgradeCompensationData", _upgradeCompensationData).Required();
        fields("rewardStockpileConfiguration", _rewardStockpileConfiguration).Required();
        fields("templatesRegistry", _templatesRegistry).Required();
        fields("featureUnlockTemplates", _featureUnlockTemplates).Required();
        fields("rewardConfig", _rewardConfig).Required();
        fields("storyModeProgressConfig", _storyModeProgressConfig).Required();
        fields("music", _music);
        fields("newPlayerTimedComboTemplates", _newPlayerTimedComboTemplates).Required();
        fields("metaTutorialConfig", _featureUnlockConfig).Required();
        fields("rateUsConfig", _rateUsConfig).Required();
    }

private:
    void Configure(ContainerBuilder& builder) override {
        RegisterData(builder);
        RegisterServices(builder);
        RegisterModels(builder);
        RegisterContexts(builder);
        RegisterComponents(builder);
        RegisterViews(builder);
        builder.Register<MainMenuGui>();
        builder.RegisterEntryPoint<MainMenuEntryPoint>();
    }

    // A type registered here can be asked for by anything in the scope. The daily reward, roulette
    // and compensation tables are left out, as RegisterServices hands them over through
    // WithParameter.
    void RegisterData(ContainerBuilder& builder) {
        builder.RegisterInstance(*_rewardStockpileConfiguration);
        builder.RegisterInstance(*_chestData);
        builder.RegisterInstance(*_upgradeDropData);
        builder.RegisterInstance(*_rateUsConfig);
        builder.RegisterInstance(*_storyModeProgressConfig);
        // The reward part of the story config is also registered under its own type, so a service
        // can take it without the whole config. This relies on RewardData being set in that asset.
        builder.RegisterInstance(*_storyModeProgressConfig->RewardData);
        builder.RegisterInstance<IRewardConfig>(*_rewardConfig);
        builder.RegisterInstance<IMainMenuTemplatesRegistry>(*_templatesRegistry);
        builder.RegisterInstance(*_featureUnlockTemplates);
    }

    void RegisterServices(ContainerBuilder& builder) {
        builder.Register<IRewardStockpileService, RewardStockpileRunner>();
        // These tables belong to their services alone.
        builder.Register<IDailyRewardService, DailyRewardService>().WithParameter(*_dailyRewardsConfig);
        // Both daily services are built on one table, so an edit to the daily rewards config
        // reaches the shop rewards too.
        builder.Register<IDailyShopRewardService, DailyShopRewardService>().WithParameter(*_dailyRewardsConfig);
        builder.Register<IInstantiator, Instantiator>();
        builder.Register<IRouletteService, RouletteService>().WithParameter(*_rouletteConfiguration);
        builder.Register<IRateUsService, RateUsService>();
        builder.Register<IStoryProgressService, StoryProgressService>();
        builder.Register<IRewardService, RewardService>();
        builder.Register<MainMenuMasksContext>();
        builder.Register<IGetDiseaseService, GetDiseasesService>();
        builder.Register<MindScreenContext>();
        builder.Register<IUpgradeCompensationService, UpgradeCompensationService>().WithParameter(
            *_upgradeCompensationData);
        builder.Register<PaintingUpgradeSale>();
        builder.Register<IContentPresentationService, ContentPresentationService>();
        builder.RegisterInstance(*_featureUnlockConfig);
        builder.Register<MetaTutorialServices>();
        builder.Register<IMetaTutorialService, MetaTutorialService>();
        // The steps go in under their concrete types, with no common interface, so a new step
        // needs a line of its own here.
        builder.Register<WelcomeMetaStep>();
        builder.Register<ShopMetaStep>();
        builder.Register<MindMetaStep>();
        builder.Register<PaintingReminderMetaStep>();
    }

    // The story pop-up's, the disease picker's and the rate prompt's view models are made through their factories, one
    // for each showing.
    static void RegisterModels(ContainerBuilder& builder) {
        // Scoped and not transient: whatever resolves it in this scope shares one model and its
        // state.
        RegisterFactory<MainMenuViewModel>(builder, ServiceLifetime::Scoped);
        RegisterFactory<StoryModeProgressViewModel>(builder, ServiceLifetime::Transient);
        RegisterFactory<GetDiseasesViewModel>(builder, ServiceLifetime::Transient);
        // The list of screens drives both halves: this loop registers the models and the one in
        // RegisterViews the views, so a screen added to MainMenuScreens gets both.
        for (const MainMenuScreen& screen : MainMenuScreens())
            screen.RegisterModel(builder);
        RegisterFactory<RateUsViewModel>(builder, ServiceLifetime::Transient);
        // A singleton, so the reward screen keeps one model across showings, where the rate prompt
        // above gets a new one each time.
        RegisterFactory<RewardViewModel>(builder, ServiceLifetime::Singleton);
        builder.Register<MainMenuStateMachine>();
    }

    void RegisterContexts(ContainerBuilder& builder) {
        // Held by value and registered even when the scene gives no mainMenuContext; whoever asks
        // for it then gets its default contents.
        builder.RegisterInstance(_mainMenuContext);
        builder.RegisterInstance<ITemplateContext<NewPlayerTimedComboView>>(*_newPlayerTimedComboTemplates);
    }

    void RegisterComponents(ContainerBuilder& builder) {
        // Without music in the scene nothing is registered under this type, so a consumer cannot
        // count on this scope to supply a MainMenuAudioController.
        if (_music) builder.RegisterInstance(*_music);
    }

    static void RegisterViews(ContainerBuilder& builder) {
        builder.Register<IViewFactory<MainMenuViewModel>, MainMenuViewFactory>();
        for (const MainMenuScreen& screen : MainMenuScreens())
            screen.RegisterView(builder, screen.Template);
        builder.Register<RateUsViewFactory::Interface, RateUsViewFactory>();
        builder.Register<RewardScreenViewFactory::Interface, RewardScreenViewFactory>();
        builder.Register<IViewFactory<StoryModeProgressViewModel>, StoryModeProgressViewFactory>();
        builder.Register<IViewFactory<GetDiseasesViewModel>, GetDiseasesViewFactory>();
        builder.Register<NewPlayerTimedComboViewFactory>();
    }

    MainMenuContext _mainMenuContext;
    AssetRef<DailyRewardsConfig> _dailyRewardsConfig;
    AssetRef<ChestData> _chestData;
    AssetRef<UpgradeDropData> _upgradeDropData;
    AssetRef<RouletteConfiguration> _rouletteConfiguration;
    AssetRef<UpgradeCompensationData> _upgradeCompensationData;
    AssetRef<RewardStockpileConfiguration> _rewardStockpileConfiguration;
    AssetRef<MainMenuTemplatesRegistry> _templatesRegistry;
    AssetRef<FeatureUnlockTemplateRegistry> _featureUnlockTemplates;
    AssetRef<RewardConfig> _rewardConfig;
    AssetRef<StoryModeProgressConfig> _storyModeProgressConfig;
    // The one reference here that may be empty; RegisterComponents tests it before use.
    Ref<MainMenuAudioController> _music;
    AssetRef<NewPlayerTimedComboViewFactoryTemplateContext> _newPlayerTimedComboTemplates;
    AssetRef<MetaTutorialConfig> _featureUnlockConfig;
    AssetRef<RateUsConfig> _rateUsConfig;
};

} // namespace

// MainMenuScope sits in an unnamed namespace, so this function is the way for other code to get
// the type into the registry.
void RegisterMainMenuScopeTypes() {
    Types::Add<MainMenuScope>();
}

} // namespace dravelund
