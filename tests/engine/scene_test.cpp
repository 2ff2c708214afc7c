/*
 * Drives components through their life in a running scene: hooks, destruction, parenting,
 * templates, changes of scene and scope, and restarts. Probe and the room's services append to one
 * global trace, and the tests compare that text to pin down the order in which the engine called
 * them. TakeTrace empties it as it reads, so a call whose result is unused discards the steps a
 * test does not care about.
 */
#include "engine/base/per_application.h"
#include "engine/container/scope.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/storage/player_prefs.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

struct Probe : Component {
    void Describe(Fields& fields) override {
        fields("target", Target);
        fields("spawn", Spawn);
        fields("onPoke", OnPoke);
        fields("fails", Fails);
        fields.Operation("Ring", [this] { Note("ring"); });
    }
    void Inject(Container&) override { Note("inject"); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    // Records the hook before throwing, and uses its name as the message, so the logged errors
    // list the hooks that ran.
    void Note(const char* hook) const {
        trace += Name() + "." + hook + " ";
        if (Fails) throw Error(hook);
    }

    Ref<Probe> Target;
    Template<Probe> Spawn;
    AuthoredEvent OnPoke;
    bool Fails = false;
};

struct Ledger {
    void Dispose() { trace += "ledger.dispose "; }
};

// Taking a Ledger makes the container build that first; on closing, the two are disposed of in the
// opposite order.
struct Opening {
    explicit Opening(Ledger&) {}
    void Initialize() { trace += "opening.initialize "; }
    void Dispose() { trace += "opening.dispose "; }
};

struct RoomScope : Scope {
    void Configure(ContainerBuilder& builder) override {
        builder.Register<Ledger>();
        builder.RegisterEntryPoint<Opening>();
    }
};

class SceneTest : public AppTest {
protected:
    SceneTest() {
        // The types must be known by name before content such as room is loaded and refers to
        // them.
        Types::Add<Probe, RoomScope>();
        WriteContent("room", "{components: [RoomScope], children: {A: {components: [Probe]}}}");
        trace.clear();
    }

    static std::string TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, HooksFollowActivityAndDestructionWaitsForTheEndOfTheFrame) {
    GameObject& parent = GameObject::Create("Parent");
    parent.SetActive(false);
    const Ref<Probe> probe = GameObject::Create("A", &parent).AddComponent<Probe>();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    RunFrames(2);
    probe->SetEnabled(false);
    RunFrames();
    probe->SetEnabled(true);
    parent.Destroy();
    parent.Destroy();
    probe->GetObject().Destroy(5);
    EXPECT_TRUE(probe);
    RunFrames();
    // Start is not repeated after the second enable, and the frame spent disabled adds no update.
    // The repeated and the delayed Destroy bring no second destroy, since the parent takes A with
    // it at the end of the frame.
    EXPECT_EQ(TakeTrace(),
              "A.awake A.enable A.start A.update A.update A.disable A.enable A.update A.disable A.destroy ");
    EXPECT_THAT(ErrorOf([&] { probe->Name(); }), HasSubstr("Probe is missing"));
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTimedDestructionStillComes) {
    const Ref<Probe> probe = GameObject::Create("A").AddComponent<Probe>();
    probe->Fails = true;
    probe->GetObject().Destroy(0.04f);
    // At 1/60 second a frame, 0.04 is passed on the third. Awake and enable are missing from the
    // errors because Fails was still false when they ran.
    EXPECT_EQ(RunUntil([&] { return !probe; }), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("start", "update", "update", "update", "disable", "destroy"));
}

TEST_F(SceneTest, ReparentingKeepsThePoseAndChildrenFollow) {
    Transform& parent = GameObject::Create("Parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetAngle(Pi / 2);
    parent.SetLocalScale(2);
    Transform& child = GameObject::Create("Child").GetTransform();
    child.SetPosition({10, 4, 0});

    child.GetObject().SetParent(&parent.GetObject());
    // The child is 4 above the parent; undoing the quarter turn gives (4, 0), and halving for the
    // scale gives (2, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), {2, 0, 0}), 1e-5f);
    EXPECT_FLOAT_EQ(child.LocalScale().x, 0.5f);
    EXPECT_NEAR(child.Angle(), 0, 1e-5f);

    child.ClearChanged();
    parent.SetPosition({0, 0, 0});
    EXPECT_TRUE(child.HasChanged());
    EXPECT_LT(glm::distance(child.Position(), {0, 4, 0}), 1e-5f);
    // This would make the parent its own descendant.
    EXPECT_THROW(parent.GetObject().SetParent(&child.GetObject()), Error);
}

TEST_F(SceneTest, CopiesReferToTheirOwnPartsAndCallTheirOwnOperations) {
    // A leading slash means the root of the entry it is written in: /Rope is the Rope under Bell,
    // while /:Ring, though handed to the Clapper through the parameter, rings the tower. The path
    // ../Rope starts from the Clapper that raises the event.
    WriteContent("kit", R"(
bell:
  params: {calls: ~}
  children:
    Clapper: {components: [Probe: {target: /Rope, onPoke: $calls}]}
    Rope: {components: [Probe]}
    Dust: {}
tower:
  components: [Probe: {target: Bell/Clapper, spawn: tower}]
  children:
    Bell: {like: bell, calls: ["/:Ring", "../Rope:Deactivate"], position: [1, 2], children: {Dust: remove}}
)");
    const Template<Probe> original = LoadTemplate<Probe>("kit/tower");
    const Ref<Probe> first = Instantiate(original);
    first->GetObject().SetName("First");
    const Ref<Probe> second = Instantiate(first, {.Position = Vec3(5, 0, 0)});
    second->GetObject().SetName("Second");

    EXPECT_EQ(second->Target->Target->GetObject().Path(), "Second/Bell/Rope");
    EXPECT_EQ(second->Target->GetTransform().Position(), Vec3(6, 2, 0));
    EXPECT_EQ(second->GetObject().Find("Bell/Dust"), nullptr);
    // A template lies outside the copied tree, so this reference is not redirected to the copy.
    EXPECT_EQ(second->Spawn, original);
    TakeTrace();
    second->Target->OnPoke.Raise();
    EXPECT_EQ(TakeTrace(), "Second.ring Rope.disable ");
    EXPECT_TRUE(first->Target->Target->IsActiveAndEnabled());
}

TEST_F(SceneTest, TheOldScopeGoesBeforeTheNewOneAndPersistentObjectsStay) {
    Scenes::Load("room");
    const Ref<GameObject> kept = GameObject::Create("Kept");
    kept->DontDestroyOnLoad();
    const std::string waking = "A.inject A.awake A.enable opening.initialize ";
    const std::string closing = "opening.dispose ledger.dispose A.disable A.destroy ";
    EXPECT_EQ(TakeTrace(), waking);

    const SceneOperation load = Scenes::LoadAsync("room");
    RunFrames();
    // The first frame prepares the scene and holds at 0.9; the swap comes in the second, after the
    // old A has had its update.
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    TakeTrace();
    RunFrames();
    EXPECT_TRUE(load.IsDone() && kept);
    EXPECT_EQ(TakeTrace(), "A.update " + closing + waking);

    EXPECT_THROW(Await(Scenes::LoadAsync("nowhere").operator co_await()), Error);
    TakeTrace();
    QuitApplication();
    // The failed load has left the room running, so quitting still finds A and closes its scope.
    EXPECT_EQ(TakeTrace(), "A.quit " + closing);
}

TEST_F(SceneTest, AnAdditiveSceneComesAndGoesBesideTheFirst) {
    const Ref<GameObject> first = GameObject::Create("First");
    Await(Scenes::LoadAsync("room", LoadSceneMode::Additive).operator co_await());
    EXPECT_TRUE(Scenes::FindFirst<Probe>());
    Await(Scenes::UnloadAsync("room").operator co_await());
    EXPECT_FALSE(Scenes::FindFirst<Probe>());
    EXPECT_TRUE(first);
}

TEST_F(SceneTest, ARestartKeepsOnlyThePreferences) {
    PerApplication<int, Probe>() = 7;
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetString("name", "Bl\"ot");
    Restart();
    // The extra parentheses keep the macro from splitting its argument at the comma.
    EXPECT_EQ((PerApplication<int, Probe>()), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Bl\"ot");
    // A value of another type counts as absent and gives the fallback.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);

    // The text breaks off in the middle, so the next start has no preferences and logs an error
    // naming the .bad file.
    Data.Write("preferences.json", "{\"count\":");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.bad")));
}

} // namespace
} // namespace dravelund
