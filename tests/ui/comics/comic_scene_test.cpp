/*
 * Plays the Orphan's comic in its own scene over the running menu and checks how it plays, stops,
 * is skipped and is then looked at freely. A test opens the comic in one of its modes, waits on
 * the timeline and on which view is up, and presses the scene's own buttons. Playing comes first:
 * the timeline stops, Next sends it on, and the free view follows once it ends. The camera tests
 * start from that free view and feed touches, pinches and wheel turns straight to the comic's
 * input.
 */
#include "engine/content/content.h"
#include "engine/content/palette.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/actors/hero_data.h"
#include "meta/comics/comic_data.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/user_data/data_saver.h"
#include "support/game_test.h"
#include "ui/comics/comic_controller.h"
#include "ui/comics/comic_input_service.h"
#include "ui/comics/comic_views.h"

namespace dravelund::comics {
namespace {

constexpr const char* OrphanScene = "scenes/comics/orphan";
// Next is pressed after each panel but the last of each part, and between the parts too.
constexpr int StopsOfTheFirstPart = 4, StopsOfTheSecondPart = 4, StopsOfTheWholeComic = 9;

// The Orphan's comic, opened over the real menu as the menu opens it.
class ComicScene : public GameTest {
protected:
    // The second gives the menu time to come up before a comic is opened over it.
    void SetUp() override {
        Launch();
        RunSeconds(1);
    }

    // The mode goes into storage before the load, because the load itself is given nothing but the
    // comic's scene data. The wait asks for the playing view as well as for the loader's end,
    // since the tests dereference what they find in the scene at once.
    void Open(ShowComicType type) {
        DataSaver::ComicData().SetShowComicType(type);
        SceneLoader::GetInstance().LoadSceneAsync(Content::Load<ComicData>("comics/orphan")->ComicSceneLoadingData(),
                                                  LoadSceneMode::Additive);
        RunUntil([] { return !SceneLoader::GetInstance().IsLoading() && Scenes::FindFirst<AutoShowComicView>(); });
    }

    static engine::PlayableDirector& Director() { return *Scenes::FindFirst<engine::PlayableDirector>(); }
    static bool Viewing() { return Scenes::FindFirst<ShowComicView>().Get() != nullptr; }
    static Button& Find(const char* path) {
        return *Scenes::Find(OrphanScene)->Root().Find(path)->GetComponent<Button>();
    }
    // A stopped timeline alone would not do: it no longer plays once the free view is up either,
    // so that view has to be ruled out too.
    static bool WaitsForNext() { return !Director().IsPlaying() && !Viewing(); }

    // Presses Next at every stop, until it may be looked at freely.
    int PlayThrough() {
        // Each round waits for a stop or for the free view, and the second look at Viewing keeps
        // the end of the comic from being counted as a stop. The frames after the click let the
        // timeline start again; without them the same stop could be seen and counted twice. The
        // comic must already be open.
        int stops = 0;
        while (!Viewing()) {
            RunUntil([] { return WaitsForNext() || Viewing(); });
            if (Viewing()) break;
            ++stops;
            Find("Interface/Playing/Next").Click();
            RunFrames();
        }
        return stops;
    }
};

TEST_F(ComicScene, OpensWideAndStopsForNextOnlyAtItsMarkers) {
    Open(ShowComicType::ShowAllComic);
    EXPECT_GT(Screen::Width(), Screen::Height());
    const float before = Director().CurrentTime();
    Find("Interface/Playing/Next").Click(); // while it plays
    RunSeconds(0.5);
    EXPECT_GT(Director().CurrentTime(), before) << "Next stopped a comic that was playing";
    RunUntil(WaitsForNext);
    const float stop = Director().CurrentTime();
    // A second passes and the two times must match exactly: a stopped timeline does not creep.
    RunSeconds(1);
    EXPECT_EQ(Director().CurrentTime(), stop) << "a stop did not wait for Next";
    Find("Interface/Playing/Next").Click();
    RunSeconds(0.2);
    EXPECT_GT(Director().CurrentTime(), stop);
}

// Posed for 16:9, the timeline takes the camera to the page's first and last panels; on a wider screen it keeps the
// view within the page's ends, all the way through.
TEST_F(ComicScene, OnAWideScreenTheTimelineNeverLooksPastThePagesEnds) {
    // 1680 by 720 is about 2.33 to 1, wider than the 1.78 of 16:9, so a camera posed for 16:9
    // would see further to both sides here.
    Screen::SetWindowSize({1680, 720});
    Open(ShowComicType::ShowAllComic);
    // Gives the x at which the ray through this point of the view, at mid-height, meets the
    // comic's plane z = 0. The step along the ray is -origin.z / direction.z: from z = -10 with a
    // direction z of 1 it is 10.
    const auto across = [](float viewportX) {
        const Ray ray = Camera::Main()->ViewportPointToRay({viewportX, 0.5f});
        return (ray.Origin + ray.Direction * (-ray.Origin.z / ray.Direction.z)).x;
    };
    // Both start at 0, which lies inside the page, so they can only widen as the timeline moves.
    float leftmost = 0, rightmost = 0;
    while (!Viewing()) {
        RunFrames();
        leftmost = std::min(leftmost, across(0));
        rightmost = std::max(rightmost, across(1));
        if (WaitsForNext()) Find("Interface/Playing/Next").Click();
    }
    EXPECT_GE(leftmost, -51.4f - 0.01f);
    EXPECT_LE(rightmost, 51.4f + 0.01f);
    // Without this the two checks above would also pass for a camera that never left the middle of
    // the page.
    EXPECT_LT(leftmost, -45.0f) << "the first panel was never reached";
}

TEST_F(ComicScene, EachModePlaysItsOwnPartThenLetsItBeLookedAt) {
    const struct {
        ShowComicType Type;
        int Stops;
    } modes[] = {{ShowComicType::ShowFirstPartOnly, StopsOfTheFirstPart},
                 {ShowComicType::ShowAllComic, StopsOfTheWholeComic},
                 {ShowComicType::ShowSecondPartOnly, StopsOfTheSecondPart}};
    // The whole comic has 4 + 4 stops within its parts and one more between them, which makes 9.
    for (const auto& mode : modes) {
        Open(mode.Type);
        EXPECT_EQ(PlayThrough(), mode.Stops) << static_cast<int>(mode.Type);
        EXPECT_FALSE(Director().Enabled()) << "the timeline outlived the playing";
        Find("Interface/Viewing/Exit").Click();
        RunUntil([] { return !Scenes::Find(OrphanScene); });
        EXPECT_TRUE(Scenes::Find("scenes/main_menu")) << "the menu under the comic went away";
        // Relaunching and waiting a second puts the next mode on the same footing as SetUp gave
        // the first.
        Relaunch();
        RunSeconds(1);
    }
}

TEST_F(ComicScene, SkippingLeavesAtOnceAndIntoTheRunWhenTheComicLeadsToOne) {
    for (const ShowComicType type : {ShowComicType::ShowAllComic, ShowComicType::ShowFirstPartAndStartGame}) {
        Open(type);
        Find("Interface/Playing/Skip").Click();
        const char* next = type == ShowComicType::ShowAllComic ? "scenes/main_menu" : "scenes/game";
        RunUntil([&] { return !Scenes::Find(OrphanScene) && Scenes::Find(next); });
        // Leaving the whole comic must not start a run; in the other mode the wait above has just
        // ended in one.
        if (type == ShowComicType::ShowAllComic) EXPECT_FALSE(Scenes::Find("scenes/game"));
        Relaunch();
        RunSeconds(1);
    }
}

TEST_F(ComicScene, NextFadesInPartOfTheWayInThatPartOfItsTime) {
    Open(ShowComicType::ShowAllComic);
    RunUntil(WaitsForNext);
    RunSeconds(1);
    auto& view = *Scenes::FindFirst<AutoShowComicView>();
    const CanvasGroup& next =
        *Scenes::Find(OrphanScene)->Root().Find("Interface/Playing/Next")->GetComponent<CanvasGroup>();
    view.ShowScreen();
    EXPECT_FLOAT_EQ(next.Alpha(), 1) << "a fade from where it already is took time";
    view.HideScreen();
    // The whole hide takes 0.25 s, so 0.125 s brings alpha from 1 to about 0.5. The 0.07 allows
    // for 0.0175 s, about one frame at 60 a second.
    RunSeconds(0.125); // half of the hide
    EXPECT_NEAR(next.Alpha(), 0.5f, 0.07f);
    view.ShowScreen();
    // A full show takes 0.35 s. With half of the alpha left to go it should need 0.175 s, and the
    // 0.02 s is slack.
    RunSeconds(0.35 / 2 + 0.02);
    EXPECT_FLOAT_EQ(next.Alpha(), 1) << "half a fade took more than half the time";
}

// The turn-the-device overlay fades out the way it fades in: shown from where its colours stand, off only at the end.
TEST_F(ComicScene, TheRotateOverlayHidesShownAndGoesOnlyAtTheEndOfItsFade) {
    Open(ShowComicType::ShowAllComic);
    GameObject& rotate = *Scenes::Find(OrphanScene)->Root().Find("Interface/Rotate");
    auto& view = *rotate.GetComponent<ComicScreenOrientationView>();
    const Image& background = *rotate.Find("Background")->GetComponent<Image>();
    const Image& icon = *rotate.Find("Icon")->GetComponent<Image>();
    // The overlay is first hidden as the opening left it, and then from where ForceShow puts it.
    // Both fades must still be under way at 0.05 s and over by 0.15 s.
    for (const bool wasShown : {false, true}) {
        if (wasShown) view.ForceShow();
        const float from = background.GetColor().A;
        view.Hide();
        RunSeconds(0.05);
        EXPECT_TRUE(background.GetObject().ActiveSelf()) << "shown before: " << wasShown;
        EXPECT_TRUE(icon.GetObject().ActiveSelf()) << "shown before: " << wasShown;
        // A hide that began from full colour would flash an overlay that was not fully visible, so
        // alpha may not rise above where it stood.
        EXPECT_LE(background.GetColor().A, from);
        RunSeconds(0.1);
        EXPECT_FALSE(background.GetObject().ActiveSelf()) << "shown before: " << wasShown;
        EXPECT_FALSE(icon.GetObject().ActiveSelf()) << "shown before: " << wasShown;
        EXPECT_FLOAT_EQ(background.GetColor().A, 0);
    }
}

// Next is a button as the skip beside it is, not bare words, and its face fades with its words.
TEST_F(ComicScene, NextWearsTheSkipsButtonFaceAndFadesWhole) {
    Open(ShowComicType::ShowAllComic);
    RunUntil(WaitsForNext);
    GameObject& root = Scenes::Find(OrphanScene)->Root();
    const Image& next = *root.Find("Interface/Playing/Next")->GetComponent<Image>();
    const Image& skip = *root.Find("Interface/Playing/Skip")->GetComponent<Image>();
    // Two empty sprites would compare equal as well, so Next must be known to have one first.
    ASSERT_TRUE(next.GetSprite());
    EXPECT_EQ(next.GetSprite(), skip.GetSprite());
    EXPECT_EQ(next.GetColor(), skip.GetColor());
    Scenes::FindFirst<AutoShowComicView>()->HideScreen();
    RunSeconds(1);
    // The face is checked through its canvas group, whose alpha applies to the image and to the
    // words under it alike.
    EXPECT_FLOAT_EQ(next.GetObject().GetComponentInParent<CanvasGroup>()->Alpha(), 0);
}

// Next's label goes between its two authored colours, and the button shows as far as the label has come.
TEST_F(ComicScene, NextsLabelFadesBetweenItsTwoColoursAndTheButtonFollowsIt) {
    Open(ShowComicType::ShowAllComic);
    RunUntil(WaitsForNext);
    RunSeconds(1);
    GameObject& next = *Scenes::Find(OrphanScene)->Root().Find("Interface/Playing/Next");
    const Label& label = *next.Find("Label")->GetComponent<Label>();
    const CanvasGroup& group = *next.GetComponent<CanvasGroup>();
    const Color enabled = *Palette::Find("bone");
    EXPECT_EQ(label.GetColor(), enabled);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    auto& view = *Scenes::FindFirst<AutoShowComicView>();
    view.HideScreen();
    RunSeconds(0.125);
    EXPECT_NEAR(label.GetColor().A, 0.5f, 0.07f);
    // The button's alpha has to agree with the label's halfway through the fade, and not just at
    // its two ends.
    EXPECT_FLOAT_EQ(group.Alpha(), label.GetColor().A);
    // Setting alpha back to 1 leaves just the hue to compare.
    EXPECT_EQ(label.GetColor().WithAlpha(1), enabled) << "the label changed its hue as it faded";
    // 0.125 s and 0.2 s together are past the 0.25 s of the hide, so both must have arrived.
    RunSeconds(0.2);
    EXPECT_EQ(label.GetColor(), enabled.WithAlpha(0));
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
}

TEST_F(ComicScene, APanelAndItsCaptionComeOutOfTheDarkOverTheirClips) {
    Open(ShowComicType::ShowAllComic);
    GameObject& root = Scenes::Find(OrphanScene)->Root();
    // The first panel comes out from 0 s over 0.9 s, and then its caption from 0.7 s over 0.6 s.
    const SpriteRenderer& panel = *root.Find("Comic/Panel1")->GetComponent<SpriteRenderer>();
    // Moving the timeline by hand samples exact moments without running frames.
    Director().SetTime(0);
    const float dark = panel.GetColor().R;
    Director().SetTime(0.45f);
    // 0.45 s is half of 0.9 s, so the red stands halfway between its dark start and the 1 of
    // white.
    EXPECT_NEAR(panel.GetColor().R, (dark + 1) / 2, 0.01f);
    Director().SetTime(1);
    // At 1 s the caption is 0.3 s into its 0.6 s, hence 0.5. It is complete from 1.3 s on, which
    // the look at 2 s relies on.
    EXPECT_NEAR(root.Find("Comic/Caption1")->GetComponent<CanvasGroup>()->Alpha(), 0.5f, 0.01f);
    Director().SetTime(2);
    EXPECT_FLOAT_EQ(root.Find("Comic/Caption1")->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(root.Find("Comic/Panel1")->GetComponent<SpriteRenderer>()->GetColor(), Color::White);
    EXPECT_FLOAT_EQ(root.Find("Comic/Caption2")->GetComponent<CanvasGroup>()->Alpha(), 0) << "ahead of its time";
}

TEST_F(ComicScene, APauseTrackHoldsTheTimelineForItsClipsAndTouchesNothing) {
    WriteContent("test/pause", R"(
components: [PlayableDirector: {playOnAwake: false}]
children:
  Panel: {components: [SpriteRenderer: {color: night}, PauseControlTrack: {clips: [{start: 1, duration: 2}]}]})");
    const Ref<engine::PlayableDirector> director = Instantiate(LoadTemplate<engine::PlayableDirector>("test/pause"));
    // The clip starts at 1 s and lasts 2 s, so it stretches the timeline to 3 s though it animates
    // nothing.
    EXPECT_FLOAT_EQ(director->Duration(), 3);
    const SpriteRenderer& panel = *director->GetObject().Find("Panel")->GetComponent<SpriteRenderer>();
    const Color before = panel.GetColor();
    // 2 s lies in the middle of the clip, where a track that wrote to its object would show it.
    director->SetTime(2);
    EXPECT_EQ(panel.GetColor(), before);
}

TEST_F(ComicScene, TheRegistryKnowsEachHerosComicByItsIdOnce) {
    // The twin copies the Orphan and so has the same id, which puts that id into the registry
    // twice; solo holds it once.
    WriteContent("test/comics", R"(
twin: {like: heroes/orphan/hero}
registry: {type: ComicRegistry, dictionary: {heroes/orphan/hero: comics/orphan, twin: comics/vareroz}}
solo: {type: ComicRegistry, dictionary: {heroes/orphan/hero: comics/orphan}}
)");
    Relaunch();
    auto& solo = *Content::Load<ComicRegistry>("test/comics/solo");
    EXPECT_EQ(solo.GetComicData(*Content::Load<HeroData>("heroes/orphan/hero")),
              Content::Load<ComicData>("comics/orphan"));
    // A hero without an entry gives an empty result, not an error.
    EXPECT_FALSE(solo.GetComicData(*Content::Load<HeroData>("heroes/blot/hero")));
    // The hero asked for is not one of the doubled pair, so the clash of ids is found over the
    // whole dictionary and not just for the entry sought.
    EXPECT_THROW(Content::Load<ComicRegistry>("test/comics/registry")
                     ->GetComicData(*Content::Load<HeroData>("heroes/blot/hero")),
                 Error);
}

// The free view, after the first part: only the top row may be looked at.
class ComicCamera : public ComicScene {
protected:
    // The timeline must be played to its end, since the free view takes over there.
    void SetUp() override {
        ComicScene::SetUp();
        Open(ShowComicType::ShowFirstPartOnly);
        PlayThrough();
        RunFrames();
    }

    static ComicInputService& Input() { return *Scenes::FindFirst<ComicInputService>(); }
    static Vec3 Position() { return Camera::Main()->GetTransform().Position(); }
    // Where the comic's point now under the screen's middle shows.
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }
    // The ray is followed to z = 0, the comic's plane, so the result is a point of the comic and
    // can be watched as it moves on the screen.
    static Vec3 UnderMiddle() {
        const Ray ray = Camera::Main()->ViewportPointToRay({0.5f, 0.5f});
        return ray.Origin + ray.Direction * (-ray.Origin.z / ray.Direction.z);
    }
    // The part of the comic's plane in view.
    static Rect Seen() {
        const auto at = [](Vec2 viewport) {
            const Ray ray = Camera::Main()->ViewportPointToRay(viewport);
            return Vec2(ray.Origin + ray.Direction * (-ray.Origin.z / ray.Direction.z));
        };
        const Vec2 low = at({0, 0}), high = at({1, 1});
        return Rect::Between(low, high);
    }
};

TEST_F(ComicCamera, TheComicFollowsTheFingerUntilItsEdgeReachesTheScreensEdge) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    Input().MovedTouch(middle, Vec2()); // The played timeline may have left more than the comic in view.
    const Vec3 point = UnderMiddle();
    const Vec2 before = OnScreen(point);
    Input().MovedTouch(middle + Vec2(100, 0), Vec2(100, 0));
    // The drag is in screen units, and the comic's point must move by just as many to stay under
    // the finger.
    EXPECT_NEAR(OnScreen(point).x - before.x, 100, 0.5f);
    EXPECT_NEAR(OnScreen(point).y, before.y, 0.5f);
    // The first panel's left edge stops at the screen's.
    for (int drag = 0; drag < 40; ++drag)
        Input().MovedTouch(middle + Vec2(400, 0), Vec2(400, 0));
    // Forty drags of 400 ask for 16000 units, far more than the page has to give, so the view
    // rests on its limit.
    EXPECT_NEAR(Seen().X, -51.4f, 0.01f);
}

TEST_F(ComicCamera, APinchZoomsAboutTheFirstFingerUnlessItSpreadsMoreThanTenfold) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    const Vec3 start = Position();
    // Position less movement gives where each finger was: 10 to either side of the middle, 20
    // apart. They are now 220 apart, an elevenfold spread, which must be dropped whole.
    Input().OnMovedTwoTouchEvent.Raise(middle + Vec2(110, 0), Vec2(100, 0), middle - Vec2(110, 0), Vec2(-100, 0));
    EXPECT_EQ(Position(), start) << "an elevenfold spread was taken";
    // From 20 apart to 200 is exactly tenfold, which is still accepted, and it drives the camera
    // to its nearest distance, 7.
    Input().OnMovedTwoTouchEvent.Raise(middle + Vec2(100, 0), Vec2(90, 0), middle - Vec2(100, 0), Vec2(-90, 0));
    EXPECT_NEAR(-Position().z, 7, 0.01f) << "a tenfold spread zooms in as far as it may";
    // Both fingers are on one point and were there before, so their spread would be 0 / 0. The NaN
    // check below catches a position spoilt by it.
    Input().OnMovedTwoTouchEvent.Raise(middle, Vec2(), middle, Vec2());
    EXPECT_NEAR(-Position().z, 7, 0.01f) << "fingers that never parted moved the camera";
    EXPECT_FALSE(std::isnan(Position().x));
}

TEST_F(ComicCamera, TheWheelZoomsBetweenTheDistancesAndTheViewKeepsToThePartPlayed) {
    // Either turn is far beyond the range, so the camera ends on its limits of 7 and 16. It is
    // left at 16, where the most of the comic is in view and its edges are the hardest to keep
    // out.
    Input().OnScrollWheelEvent.Raise(-100);
    EXPECT_FLOAT_EQ(-Position().z, 7);
    Input().OnScrollWheelEvent.Raise(100);
    EXPECT_FLOAT_EQ(-Position().z, 16);
    // Dragged far down, the view still shows nothing of the second part's row.
    const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
    for (int drag = 0; drag < 40; ++drag)
        Input().MovedTouch(middle + Vec2(0, 400), Vec2(0, 400));
    const Rect seen = Seen();
    // The first part's row lies between y = -3 and y = 15.8, and the whole height of the view has
    // to fit in it.
    EXPECT_GE(seen.Y, -3.0f - 0.01f);
    EXPECT_LE(seen.Y + seen.Height, 15.8f + 0.01f);
}

TEST_F(ComicCamera, OnlyADragPutsTheHandAway) {
    GameObject& hand = *Scenes::Find(OrphanScene)->Root().Find("Interface/Viewing/Hand");
    // The wheel and the pinch come before the drag, because after it there would be no hand left
    // to keep.
    Input().OnScrollWheelEvent.Raise(1);
    Input().OnMovedTwoTouchEvent.Raise(Vec2(700, 300), Vec2(10, 0), Vec2(500, 300), Vec2(-10, 0));
    EXPECT_TRUE(hand.ActiveSelf());
    Input().MovedTouch(Vec2(600, 300), Vec2(5, 0));
    RunSeconds(2);
    EXPECT_FALSE(hand.ActiveSelf());
}

} // namespace
} // namespace dravelund::comics
