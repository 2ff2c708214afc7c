/*
 * Checks how views are made from templates, placed in the scene and bound to their models, and how
 * the registries of templates refuse unfit content. The fixture writes a small stage scene whose
 * scope fills a container with the contexts, a registry and the factories, and the tests take the
 * factories from there. A note, a view that shows one number, stands in for the real screens and
 * records where it was when it was bound. The registry tests write faulty content and look for the
 * name of the expected type in the error. The last test follows the shared instantiator from one
 * scene to the next.
 */
#include "engine/container/scope.h"
#include "engine/scene/scenes.h"
#include "support/app_test.h"
#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/menu/host/main_menu_templates_registry.h"
#include "ui/run/game_view_factories.h"

namespace dravelund {
namespace {

using testing::HasSubstr;

struct NoteViewModel : IViewModel {
    Observable<int> Count;
};

// Keeps what the tests ask about: the context it was injected with, the last count it heard and
// its place among its siblings.
struct NoteView : BaseView<NoteViewModel> {
    void Inject(Container& container) override { container.Inject(Context); }
    void SetViewModel(NoteViewModel& viewModel) override {
        // The base has to take the model first, because ViewModel() is used two lines below.
        BaseView::SetViewModel(viewModel);
        // Read at the moment of binding, so it shows that the factory had already put the view in
        // its place by then.
        SiblingIndexWhenBound = GetObject().SiblingIndex();
        ViewModel().Count.Subscribe(this, [this](int count) { Shown = count; });
    }

    Ref<GameContext> Context;
    // -1 stands for not bound yet and no count heard; neither a sibling index nor a count used
    // here is negative.
    int SiblingIndexWhenBound = -1, Shown = -1;
};

// Supplies only the template; making, placing and binding the note are left to the base.
struct NoteViewFactory : BaseMainMenuViewFactory<NoteViewModel> {
    using BaseMainMenuViewFactory::BaseMainMenuViewFactory;
    ViewTemplate<NoteViewModel> GetViewPrefab() const override { return LoadTemplate<BaseView<NoteViewModel>>("note"); }
};

struct StageScope : Scope {
    // The names under which the scene's content fills the three members that Configure then
    // registers.
    void Describe(Fields& fields) override {
        fields("game", Game);
        fields("menu", Menu);
        fields("registry", Registry);
    }
    void Configure(ContainerBuilder& builder) override {
        builder.RegisterInstance(Game);
        builder.RegisterInstance(Menu);
        // Registered under the interface, which is how the run's factories ask for it, whatever
        // registry the scene names.
        builder.RegisterInstance<IGamePrefabRegistry>(*Registry);
        builder.Register<IInstantiator, Instantiator>();
        builder.Register<IViewFactory<NoteViewModel>, NoteViewFactory>();
        RegisterGameViewFactories(builder);
    }

    GameContext Game;
    MainMenuContext Menu;
    AssetRef<GamePrefabRegistry> Registry;
};

// Lets the run's factories make the note, wherever a screen of theirs would go.
struct NoteRegistry : GameMobilePrefabRegistry {
    ViewTemplate<NoteViewModel> Note() const { return LoadTemplate<BaseView<NoteViewModel>>("note"); }
};

class ViewFactories : public AppTest {
protected:
    ViewFactories() {
        // The types must be known before the scene is loaded, since the content below refers to
        // them by name.
        Types::Add<NoteView, NoteRegistry, StageScope>();
        WriteContent("note", "components: [NoteView: {}]");
        WriteContent("scenes/stage", R"(
components:
  - StageScope:
      game: {rootCanvas: Run, uiRoot: Ui}
      menu: {rootCanvas: Menu, overlayCanvas: Menu, mainRaycaster: Menu}
      registry: {type: NoteRegistry}
children:
  Run: {components: [Canvas: {}]}
  Menu: {components: [Canvas: {}]}
  Ui: {}
)");
        Services = Scenes::Load("scenes/stage").Services();
    }

    // Makes a note with the run's own factory at the given place. The place is a template
    // argument, so each one gives a different factory type.
    template <ViewPlace Place>
    Ref<NoteView> CreateAt() {
        // Note belongs to NoteRegistry, while the factory wants a member of the interface. The
        // cast is valid to call through only while the registry really is a NoteRegistry, which
        // the scene's content sees to.
        constexpr auto note =
            static_cast<ViewTemplate<NoteViewModel> (IGamePrefabRegistry::*)() const>(&NoteRegistry::Note);
        GameViewFactory<NoteViewModel, note, Place> factory(Services->Resolve<IInstantiator>(),
                                                            Services->Resolve<IGamePrefabRegistry>(),
                                                            Services->Resolve<GameContext>());
        return factory.Create(Model).template As<NoteView>();
    }

    Ref<Container> Services;
    NoteViewModel Model;
};

TEST_F(ViewFactories, EachCallMakesAnInjectedViewBoundToTheModel) {
    auto& factory = Services->Resolve<IViewFactory<NoteViewModel>>();
    const Ref<NoteView> first = factory.Create(Model).As<NoteView>(), second = factory.Create(Model).As<NoteView>();
    // Set once both views exist, so each has to hear the change through its own subscription: 4 +
    // 4 = 8. If one were not bound, its -1 would make the sum 3.
    Model.Count.SetValue(4);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Shown + second->Shown, 8);
    // A menu factory puts its views under the menu's canvas, not the run's.
    EXPECT_EQ(first->GetObject().Parent()->Name(), "Menu");
    EXPECT_TRUE(first->Context);
}

TEST_F(ViewFactories, TheRunsScreensGoWhereTheyBelong) {
    EXPECT_EQ(CreateAt<ViewPlace::RootCanvas>()->GetObject().Parent()->Name(), "Run");
    // The order of these lines matters: the line above left one note under Run, so this one comes
    // second, at 1. The next goes behind both, at 0.
    EXPECT_EQ(CreateAt<ViewPlace::RootCanvas>()->SiblingIndexWhenBound, 1);
    EXPECT_EQ(CreateAt<ViewPlace::BackOfRootCanvas>()->SiblingIndexWhenBound, 0);
    EXPECT_EQ(CreateAt<ViewPlace::UiRoot>()->GetObject().Parent()->Name(), "Ui");
    EXPECT_FALSE(CreateAt<ViewPlace::TopOfScene>()->GetObject().Parent());
    // Resolving a real screen's factory shows that the run's registrations can be built from this
    // container.
    EXPECT_NO_THROW(Services->Resolve<IViewFactory<HudViewModel>>());
}

TEST_F(ViewFactories, ARegistryRefusesATemplateWithAnotherView) {
    WriteContent("registry", "{type: GameStandalonePrefabRegistry, stageCompletionMapView: note}");
    // The note is a proper view but shows another model, so loading fails and the error names the
    // model that was wanted.
    EXPECT_THAT(ErrorOf([] { Content::LoadAny("registry"); }), HasSubstr("StageCompletionMapViewModel"));
}

TEST_F(ViewFactories, TheMenuRegistryTakesOnlyAHubForItsHub) {
    WriteContent("registry", "{type: MainMenuMobileTemplatesRegistry, mainMenuTemplate: note}");
    EXPECT_THAT(ErrorOf([] { Content::LoadAny("registry"); }), HasSubstr("MainMenuMobileView"));
}

TEST_F(ViewFactories, EachMenuRegistryTakesOnlyTheHubOfItsOwnKindOfBuild) {
    WriteContent("hubs/phone", "components: [MainMenuMobileView: {}]");
    WriteContent("hubs/desktop", "components: [MainMenuStandaloneView: {}]");
    // Each registry is paired with the hub of the other kind of build, and with the view that the
    // error must name.
    const struct {
        const char* registry;
        const char* hub;
        const char* missing;
    } wrongHubs[] = {{"MainMenuMobileTemplatesRegistry", "hubs/desktop", "MainMenuMobileView"},
                     {"MainMenuStandaloneTemplatesRegistry", "hubs/phone", "MainMenuStandaloneView"}};
    for (const auto& [registry, hub, missing] : wrongHubs) {
        WriteContent(registry, std::string("{type: ") + registry + ", mainMenuTemplate: " + hub + "}");
        EXPECT_THAT(ErrorOf([registry] { Content::LoadAny(registry); }), HasSubstr(missing)) << registry;
    }
}

TEST_F(ViewFactories, TheMenuRegistryFindsEachScreenByTheViewModelThatItsViewShows) {
    WriteContent("hub", "components: [MainMenuStandaloneView: {}]");
    // One file holds three registries, each loaded by its own name under menus/.
    WriteContent("menus", R"(
one: {type: MainMenuMobileTemplatesRegistry, screens: [hub, note]}
twice: {type: MainMenuMobileTemplatesRegistry, screens: [note, hub, note]}
none: {type: MainMenuMobileTemplatesRegistry, screens: [hub]})");
    const auto screen = [](const std::string& registry) {
        return Content::Load<MainMenuTemplatesRegistry>("menus/" + registry)->Screen<NoteViewModel>();
    };
    // The hub comes first in this list, so the note is found by its model and not by its position;
    // the registry hands out the same loaded template.
    EXPECT_EQ(screen("one").Get(), LoadTemplate<BaseView<NoteViewModel>>("note").Get());
    for (const auto& [registry, problem] : {std::pair{"twice", "two screens"}, std::pair{"none", "no screen"}})
        EXPECT_THAT(ErrorOf([&] { screen(registry); }), testing::AllOf(HasSubstr(problem), HasSubstr("NoteViewModel")))
            << registry;
}

TEST_F(ViewFactories, TheSharedInstantiatorIsTheYoungestWhoseScopeIsLeft) {
    const auto root = ContainerBuilder().Build();
    // Becomes the shared instantiator by being made, and stays on the stack to the end as the one
    // to fall back to.
    const Instantiator ofRoot(*root);
    Services->Resolve<IInstantiator>();
    // The root container was built with nothing in it, so finding a GameContext shows that the
    // scene's instantiator has taken over.
    EXPECT_NO_THROW(Instantiator::Instance().Resolve<GameContext>());

    // Loading another scene takes the stage and its scope away, and the older instantiator is the
    // shared one again.
    WriteContent("scenes/bare", "children: {}");
    Scenes::Load("scenes/bare");
    EXPECT_EQ(&Instantiator::Instance(), &ofRoot);
}

} // namespace
} // namespace dravelund
