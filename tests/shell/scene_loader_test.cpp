/*
 * Drives SceneLoader through loads and unloads that succeed, fail or overlap, and checks which
 * scenes exist, what is logged and when the loading view goes away. The fixture writes two tiny
 * scenes and launches the game, so the changes start from the main menu. A request returns before
 * its change is over; tests call Settle to run frames until the view is gone, and only then look
 * at the result. The last two tests work the view and its bar directly, without a change of scene.
 */
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "shell/scene_loading/scene_loader.h"
#include "support/game_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneChanges : public GameTest {
protected:
    SceneChanges() {
        WriteContent("test/cellar", "children: {Barrel: {}}");
        WriteContent("test/attic", "children: {Trunk: {}}");
        // One scene of each kind of loading data: the cellar is addressable, the attic goes by its
        // name.
        WriteContent("test/scenes", R"(
cellar: {type: AddressableSceneLoadingData, sceneAssetReference: test/cellar}
attic: {type: SceneLoadingData, sceneName: test/attic}
)");
        Launch();
        RunSeconds(1);
    }

    static SceneLoader& Loader() { return SceneLoader::GetInstance(); }
    static const auto& Cellar() { return *Content::Load<AddressableSceneLoadingData>("test/scenes/cellar"); }
    static const auto& Attic() { return *Content::Load<SceneLoadingData>("test/scenes/attic"); }
    static bool IsCovered() { return Loader().GetView().GetProgressBar().GetObject().ActiveInHierarchy(); }

    // The view has to be up as soon as the request returns. Without that first check, a view that
    // came late would end the wait at once, with the change still under way.
    void Settle() {
        EXPECT_TRUE(IsCovered());
        RunUntil([] { return !IsCovered(); });
    }
};

TEST_F(SceneChanges, AFailedChangeTakesTheViewAwayAndAllowsTheNext) {
    std::string heard;
    Loader().OnSceneLoadedEvent.Subscribe(this, [&](const std::string& address) { heard += "+" + address; });
    Loader().OnSceneUnloadedEvent.Subscribe(this, [&](const std::string& address) { heard += "-" + address; });

    // Unloading what was never loaded fails, but the view must still come and go, or the requests
    // after it would be stuck.
    Loader().UnloadSceneAsync(Cellar());
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was not loaded")));
    // The first load succeeds. The second finds the scene still held and fails, and the unload
    // further down must work in spite of that.
    for (int i = 0; i < 2; ++i) {
        Loader().LoadSceneAsync(Cellar(), LoadSceneMode::Additive);
        Settle();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Did not unload scene: ")));

    Loader().UnloadSceneAsync(Cellar());
    Settle();
    // One load and one unload are heard: the two failed requests raise no event.
    EXPECT_EQ(heard, "+test/cellar-test/cellar");
    // Without the additive mode the load replaces what was there, so the main menu goes too.
    Loader().LoadSceneAsync(Attic());
    Settle();
    EXPECT_TRUE(Scenes::Find("test/attic"));
    EXPECT_FALSE(Scenes::Find("test/cellar") || Scenes::Find("scenes/main_menu"));
}

TEST_F(SceneChanges, ASecondLoadIsRefusedEvenAsAnOverlappingUnloadEnds) {
    Loader().LoadSceneAsync(Cellar(), LoadSceneMode::Additive);
    Settle();

    Loader().UnloadSceneAsync(Cellar());
    // Lets the unload get going before the load joins it.
    RunFrames();
    Loader().GetView().SetArtMode(); // Its fade keeps the load going for longer than the unload.
    Loader().LoadSceneAsync(Attic(), LoadSceneMode::Additive);
    RunUntil([] { return !Scenes::Find("test/cellar"); });
    RunSeconds(0.3);
    // Makes sure that the attic's load is still running although the unload has ended; otherwise
    // the refusal below would prove nothing.
    ASSERT_FALSE(Scenes::Find("test/attic"));
    // The end of the unload must not clear the mark that a load is under way, or this request
    // would be let through.
    Loader().LoadSceneAsync(Cellar());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot start loading scene")));

    Settle();
    EXPECT_TRUE(Scenes::Find("test/attic"));
    // The refused load is dropped and not kept for later.
    EXPECT_FALSE(Scenes::Find("test/cellar"));
}

TEST_F(SceneChanges, AnAddressableSceneIsHeldFromItsLoadUntilItsUnloadEnds) {
    std::string heard;
    Loader().OnSceneLoadedEvent.Subscribe(this, [&](const std::string& address) { heard += "+" + address; });
    Loader().OnSceneUnloadedEvent.Subscribe(this, [&](const std::string& address) { heard += "-" + address; });

    // An unload asked for while the load is under way undoes it once it ends.
    Loader().LoadSceneAsync(Cellar(), LoadSceneMode::Additive);
    // The load takes more than the call itself, so the unload below really does overlap it.
    ASSERT_FALSE(Scenes::Find("test/cellar"));
    Loader().UnloadSceneAsync(Cellar());
    Settle();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_FALSE(Scenes::Find("test/cellar"));
    EXPECT_EQ(heard, "+test/cellar-test/cellar");

    // A load asked for while the unload is under way finds the scene still held.
    Loader().LoadSceneAsync(Cellar(), LoadSceneMode::Additive);
    Settle();
    Loader().UnloadSceneAsync(Cellar());
    Loader().LoadSceneAsync(Cellar(), LoadSceneMode::Additive);
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Did not unload scene: test/cellar")));
    // The unload carries on to its end in spite of the load that was refused meanwhile.
    EXPECT_FALSE(Scenes::Find("test/cellar"));
}

TEST_F(SceneChanges, TheBarFillsAtOneBarASecondFromTheFrameInWhichItIsAsked) {
    Loader().GetView().EnableCanvas();
    Loader().GetView().ShowProgressBar();
    ProgressBar& bar = Loader().GetView().GetProgressBar();
    bar.SmoothProgress(0.5f);
    // The first step is taken within the call, before another frame runs: at one bar a second it
    // is as large as the frame is long.
    EXPECT_FLOAT_EQ(bar.CurrentValue(), Time::Delta());

    const double start = Time::PreciseNow();
    RunUntil([&] { return bar.CurrentValue() >= 0.5f; });
    // Half a bar at that speed takes half a second; the tolerance leaves room for whole frames.
    EXPECT_NEAR(Time::PreciseNow() - start, 0.5, 0.02);
    bar.SmoothProgress(0.25f); // not above where it stands: at once
    EXPECT_FLOAT_EQ(bar.CurrentValue(), 0.25f);
}

TEST_F(SceneChanges, ADimInOfTheDimModeLaysBlackOverThePictureAsItStands) {
    SceneLoaderView& view = Loader().GetView();
    const auto& picture = *view.GetObject().Find("Canvas/Root/Art")->GetComponent<CanvasGroup>();
    const auto& black = *view.GetObject().Find("Canvas/Root/Black")->GetComponent<Image>();
    view.EnableCanvas();
    view.SetArtMode();
    view.DimIn();
    RunSeconds(1);
    // The fade must be over before the mode changes, so that a picture in full view is what the
    // black covers.
    ASSERT_FLOAT_EQ(picture.Alpha(), 1);

    view.SetDimMode();
    view.SetDoNotDimInFlag();
    view.DimIn();
    // No frame has run since DimIn, so the black is there at once and the picture beneath has not
    // started to fade.
    EXPECT_FLOAT_EQ(picture.Alpha(), 1);
    EXPECT_FLOAT_EQ(black.GetColor().A, 1);
}

} // namespace
} // namespace dravelund
