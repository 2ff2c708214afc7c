/*
 * Builds the root scope and, separately, reads the save's content assets out of the root scene's
 * file. ProjectScope's Describe binds the scene data to its members; Configure then registers the
 * local backends, the assets, the tutorial hand's factories and the services. SaveContentAssets
 * serves both paths: it is a member of the scope, and ProjectSaveContent fills one on its own from
 * the same component's fields, so both work from the same data.
 */
#include "app/scopes.h"

#include "app/startup/app_initialization_service.h"
#include "app/startup/project_context.h"
#include "backends/backends.h"
#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/monetisation_module.h"
#include "core/utils/factory.h"
#include "core/utils/instantiator.h"
#include "engine/container/scope.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "kit/audio/music_service.h"
#include "meta/comics/comic_data.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_service.h"
#include "meta/diseases/decease_service.h"
#include "meta/hero/ambition_data.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "meta/hero/merge_recipes.h"
#include "meta/hero/mind_modifiers_registry.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought_generator.h"
#include "meta/hero/thought_icon_provider.h"
#include "meta/hero/thoughts_generation_settings.h"
#include "meta/hero/thoughts_narrative_provider.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/notifications/notifications_service.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "meta/soul/hero_upgrade_service.h"
#include "meta/soul/upgrade_tables.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "meta/startup/played_run.h"
#include "meta/startup/run_start.h"
#include "meta/startup/save_content.h"
#include "scenario/run_scenario.h"
#include "shell/localisation/localization_manager.h"
#include "shell/online/authentication_service.h"
#include "shell/online/cloud_storage.h"
#include "shell/online/leaderboard_service.h"
#include "shell/scene_loading/scenes_registry.h"
#include "shell/storage/storage_module.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/iap_service.h"
#include "ui/menu/tutorial/tutorial_hand_pointer.h"

namespace dravelund {
namespace {

// The root scope's entry point: the root begins nothing itself, as the preloader's entry point starts the application.
class ProjectScopeEntryPoint {
public:
    void Initialize() {}
    void Dispose() {}
};

// The services that last as long as the application. Every scene's scope resolves through this one.
class ProjectScope : public Scope {
public:
    // Assets marked Required are dereferenced without a check in RegisterData and
    // RegisterServices. The leaderboard, notifications, descent and projectContext settings are
    // held by value and not marked, so they can be registered in their default state when the
    // scene leaves them out.
    void Describe(Fields& fields) override {
        fields("heroesRegistry", _heroesRegistry).Required();
        // Puts the save content's fields among the scope's own, at the same level of the scene
        // data; ProjectSaveContent relies on finding them there.
        _saveContent.Describe(fields);
        fields("scenesRegistry", _scenesRegistry).Required();
        fields("scenariosRegistry", _scenariosRegistry).Required();
        fields("statUpgradesPack", _statUpgradesPack).Required();
        fields("statUpgradeCharactersData", _statUpgradeCharactersData).Required();
        fields("thoughtIconProvider", _thoughtIconProvider).Required();
        fields("booksRegistry", _booksRegistry).Required();
        fields("ambitionsRegistry", _ambitionsRegistry).Required();
        fields("thoughtMergeRecipesRegistry", _thoughtMergeRecipesRegistry).Required();
        fields("mindModifiersRegistry", _mindModifiersRegistry).Required();
        fields("thoughtsGenerationSettings", _thoughtsGenerationSettings).Required();
        fields("thoughtsNarrativeProvider", _thoughtsNarrativeProvider).Required();
        fields("bookNarrativeProvider", _bookNarrativeProvider).Required();
        fields("skinShopData", _skinShopData).Required();
        fields("heatConditionsRegistry", _heatConditionsRegistry).Required();
        fields("iapProductCatalog", _iapProductCatalog).Required();
        fields("infinityGameConfiguration", _infinityGameConfiguration).Required();
        fields("analyticsConfiguration", _analyticsConfiguration).Required();
        fields("statUpgradeCostData", _statUpgradeCostData).Required();
        fields("leaderboard", _leaderboardConfiguration);
        fields("notifications", _notificationsConfiguration);
        fields("descent", _descentConfiguration);
        fields("musicServiceConfiguration", _musicServiceConfiguration).Required();
        fields("comicRegistry", _comicRegistry).Required();
        fields("tutorialHandViewFactoryConfig", _tutorialHandViewFactoryConfig).Required();
        fields("projectContext", _projectContext);
    }

private:
    void Configure(ContainerBuilder& builder) override {
        RegisterLocalBackends(builder);
        RegisterData(builder);
        RegisterFactories(builder);
        RegisterServices(builder);
        builder.RegisterEntryPoint<ProjectScopeEntryPoint>();
    }

    void RegisterData(ContainerBuilder& builder) {
        builder.RegisterInstance(*_heroesRegistry);
        // The counterpart of the Describe call above: the save content registers its own assets,
        // so a field added to SaveContentAssets needs no line in this class.
        _saveContent.Register(builder);
        builder.RegisterInstance(*_scenesRegistry);
        builder.RegisterInstance(*_scenariosRegistry);
        builder.RegisterInstance(*_statUpgradesPack);
        builder.RegisterInstance(*_statUpgradeCharactersData);
        builder.RegisterInstance(*_thoughtIconProvider);
        builder.RegisterInstance(*_booksRegistry);
        builder.RegisterInstance(*_ambitionsRegistry);
        builder.RegisterInstance(*_thoughtMergeRecipesRegistry);
        builder.RegisterInstance(*_mindModifiersRegistry);
        builder.RegisterInstance(*_thoughtsGenerationSettings);
        builder.RegisterInstance(*_thoughtsNarrativeProvider);
        builder.RegisterInstance(*_bookNarrativeProvider);
        builder.RegisterInstance(*_skinShopData);
        builder.RegisterInstance(*_iapProductCatalog);
        builder.RegisterInstance<const IInfinityGameConfiguration>(*_infinityGameConfiguration);
        builder.RegisterInstance(*_analyticsConfiguration);
        builder.RegisterInstance(*_statUpgradeCostData);
        builder.RegisterInstance(_leaderboardConfiguration);
        builder.RegisterInstance(_notificationsConfiguration);
        builder.RegisterInstance(_descentConfiguration);
        builder.RegisterInstance(*_musicServiceConfiguration);
        builder.RegisterInstance(*_comicRegistry);
        builder.RegisterInstance(*_tutorialHandViewFactoryConfig);
        builder.RegisterInstance(_projectContext);
    }

    static void RegisterFactories(ContainerBuilder& builder) {
        // Transient, so each model made through the factory is a new one and hands shown in turn
        // share no state.
        RegisterFactory<TutorialHandViewModel>(builder, ServiceLifetime::Transient);
        builder.Register<IViewFactory<TutorialHandViewModel>, TutorialHandViewFactory>();
    }

    void RegisterServices(ContainerBuilder& builder) {
        // The preloader, the main menu and a launch straight into a scene all resolve this
        // interface to await the start-up, so it has to be registered in the root and not in a
        // scene's scope.
        builder.Register<IAppInitializationService, AppInitializationService>();
        RegisterSaveContent(builder);
        RegisterStorage(builder);
        // Takes the upgrades pack directly, as the container cannot be asked for it while its
        // contents are still being registered.
        RegisterStorageForSoulStats(builder, *_statUpgradesPack);
        builder.Register<AuthenticationService>();
        builder.Register<ICloudStorage, CloudStorage>();
        builder.Register<IIapService, IapService>();
        builder.Register<IapContext>();
        builder.Register<LocalizationManager>();
        builder.Register<IInstantiator, Instantiator>();
        // Resolving the instantiator and dropping the result makes it as soon as the container is
        // built; otherwise it would wait until something first asked for it.
        builder.RegisterBuildCallback([](Container& services) { services.Resolve<IInstantiator>(); });
        builder.Register<LeaderboardService>();
        // The start-up's music step makes the process-wide one. A start-up that stopped before it leaves one to be
        // made here on first ask, so that the legend still lists the tracks.
        builder.RegisterMadeBy<IMusicService>([](Container& services) -> std::shared_ptr<IMusicService> {
            // The empty owner gives a shared_ptr that points to the music service without owning
            // it: letting go of it deletes nothing, as the service's life is managed elsewhere.
            // Its use count is 0, yet it still tests as non-null.
            if (MusicService* music = MusicService::Instance()) return {std::shared_ptr<void>(), music};
            // Here the shared_ptr does own the service. It is made from the registered
            // configuration and storage, so both have to be resolvable by the time music is first
            // asked for.
            return std::make_shared<MusicService>(services.Resolve<MusicServiceConfiguration>(),
                                                  services.Resolve<IStorageService>());
        });
        builder.Register<DescentGameModeService>();
        // The heat conditions are handed to this service alone; RegisterData leaves them out, so a
        // second user would need them passed or registered as well.
        builder.Register<IHeatService, HeatService>().WithParameter(*_heatConditionsRegistry);
        // Carries the hero and the scenario from scene to scene: the preloader sets the tutorial
        // scenario on it and the main menu reads both back. Registered in a scene's scope, it
        // would not reach the next scene.
        builder.Register<IGameStartupService, GameStartupService>();
        builder.Register<IPlayedRun, PlayedRun>();
        builder.Register<ITutorialHandPointerService, TutorialHandPointerService>();
        builder.Register<IHeroSkinsService, HeroSkinsService>();
        builder.Register<IDeceaseService, DeceaseService>();
        builder.Register<IHeroUpgradeService, HeroUpgradeService>();
        builder.Register<IMindService, MindService>();
        builder.Register<IRunStart, RunStart>();
        builder.Register<IThoughtGenerator, ThoughtGenerator>();
        builder.Register<IBooksService, BooksService>();
        builder.Register<ICurrencyChangeNotificationService, CurrencyChangeNotificationService>();
        builder.Register<IInfinityGameService, InfinityGameService>();
        builder.Register<IMessageService, MessageService>();
        RegisterMonetisation(builder);
    }

    AssetRef<HeroesRegistry> _heroesRegistry;
    SaveContentAssets _saveContent;
    AssetRef<ScenesRegistry> _scenesRegistry;
    AssetRef<ScenariosRegistry> _scenariosRegistry;
    AssetRef<StatUpgradesPack> _statUpgradesPack;
    AssetRef<StatUpgradeCharactersData> _statUpgradeCharactersData;
    AssetRef<ThoughtIconProvider> _thoughtIconProvider;
    AssetRef<BooksRegistry> _booksRegistry;
    AssetRef<AmbitionsRegistry> _ambitionsRegistry;
    AssetRef<ThoughtMergeRecipesRegistry> _thoughtMergeRecipesRegistry;
    AssetRef<MindModifiersRegistry> _mindModifiersRegistry;
    AssetRef<ThoughtsGenerationSettings> _thoughtsGenerationSettings;
    AssetRef<ThoughtsNarrativeProvider> _thoughtsNarrativeProvider;
    AssetRef<BookNarrativeProvider> _bookNarrativeProvider;
    AssetRef<SkinShopData> _skinShopData;
    AssetRef<HeatConditionsRegistry> _heatConditionsRegistry;
    AssetRef<IapProductRegistry> _iapProductCatalog;
    AssetRef<InfinityGameConfiguration> _infinityGameConfiguration;
    AssetRef<AnalyticsConfiguration> _analyticsConfiguration;
    AssetRef<StatUpgradeCostData> _statUpgradeCostData;
    LeaderboardService::LeaderboardConfiguration _leaderboardConfiguration;
    NotificationsConfiguration _notificationsConfiguration;
    DescentGameModeService::DescentGameModeServiceConfiguration _descentConfiguration;
    AssetRef<MusicServiceConfiguration> _musicServiceConfiguration;
    AssetRef<comics::ComicRegistry> _comicRegistry;
    AssetRef<TutorialHandViewFactoryConfig> _tutorialHandViewFactoryConfig;
    ProjectContext _projectContext;
};

} // namespace

void RegisterProjectScopeTypes() {
    Types::Add<ProjectScope>();
}

// Reads the root scene's file as plain data, finds the ProjectScope component and fills a
// SaveContentAssets from its fields. No scope is made and no service registered, so a caller can
// have the save's content without a container. ProjectScope lends only its type name here.
SaveContentAssets ProjectSaveContent() {
    const Node scene = Content::ReadYaml(ProjectScene);
    // Points into the node tree held by scene, which therefore has to stay alive until the fields
    // have been copied out.
    const Node* scope = nullptr;
    // A component is looked up by type name as a key. The loop does not stop at a match, so if the
    // scene held two such components the last would count.
    for (const Node& component : scene.Find("components")->AsList())
        if (const Node* found = component.Find(TypeName<ProjectScope>())) scope = found;
    // Without the component there are no fields to read; the error names both the scene and the
    // type that was looked for.
    if (!scope) throw Error("The root scene {0} has no {1}", ProjectScene, TypeName<ProjectScope>());

    SaveContentAssets assets;
    // Binds the description to this very object, so that Read below writes into assets; the object
    // has to stay in place until then.
    const Fields fields = Fields::Of(assets);
    // Collects only the fields that SaveContentAssets describes. The component also carries the
    // scope's own keys, such as scenesRegistry or musicServiceConfiguration; a key that
    // fields.Find does not know is skipped and never reaches Read.
    Node own = Node::Map();
    for (const Node& field : scope->AsMap())
        if (fields.Find(field.Key)) own.Add(field.Key, field);
    fields.Read(own, {});
    return assets;
}

} // namespace dravelund
