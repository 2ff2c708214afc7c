/*
 * Drives the UI with presses, moves and wheel turns, and checks which objects hear of them and in
 * what order. A test lays out objects from a text description, acts on screen positions, mostly
 * around the middle, and then reads notes, click counts or positions. The fixture keeps the click
 * count and builds the list that three of the scrolling tests share, while a recording component
 * writes down the calls it gets.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

const Vec2 Middle(540, 960);

class Spy : public UiComponent, public PressHandler, public ClickHandler, public DragHandler, public HoverHandler {
public:
    // The list belongs to the test and is held by a bare pointer, so it must outlive the calls
    // that write to it.
    explicit Spy(std::vector<std::string>* notes) : _notes(notes) {}

    // The objects this is added to have no image, so this answer is what lets the pointer hit
    // them.
    bool CatchesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }

private:
    void Note(std::string_view what) const { _notes->push_back(Format("{0} {1}", Name(), what)); }

    std::vector<std::string>* _notes;
};

class Pointers : public UiTest {
protected:
    // Subscribes once more at each call, and all subscriptions add to the same counter.
    void CountClicks(std::string_view path) {
        At<Button>(path).OnClick.Subscribe(this, [this] { ++Clicks; });
    }

    // A view 400 high over rows that come to 1,000.
    ScrollRect& ShowList(std::string_view settings = "") {
        // Format turns doubled braces into single ones, so the settings land inside the braces of
        // ScrollRect. With no spacing, the rows leave 1,000 - 400 = 600 to scroll.
        Show(Format(R"(List: {{like: ui/kit/scroll_list, size: 400, spacing: 0, components: [ScrollRect: {{{0}}}],
            children: {{Content: {{children: {{A: {{size: [0, 900], components: [Button]}}, B: {{size: [0, 100]}}}}}}}}}})",
                    settings));
        return At<ScrollRect>("List");
    }
    // 0 at the start of the list, 600 at its end, and below 0 while the list is pulled past its
    // start.
    float Scrolled() const { return At("List/Content").AnchoredPosition().y; }

    int Clicks = 0;
};

TEST_F(Pointers, TheTopmostObjectThatCatchesIsHit) {
    // Each case lays Over on top of Under and names the one hit in the middle. The bar of 500 by
    // 20 stands 200 off centre: turned by 90 degrees it reaches from -50 to 450 and covers the
    // middle, which it would miss lying flat. The square at 200 turned by 60 degrees about its
    // upright axis shrinks to half its width, 75 to 325, and misses the middle that it would
    // otherwise cover.
    const std::pair<const char*, const char*> cases[] = {
        {"{components: [Image]}", "Over"},
        {"{components: [Image: {raycast: false}]}", "Under"},
        {"{components: [Label: {text: Words}]}", "Under"},
        {"{components: [Image, CanvasGroup: {alpha: 0}]}", "Over"},
        {"{components: [CanvasGroup: {blocksRaycasts: false}], children: {In: {components: [Image]}}}", "Under"},
        {"{components: [Image, Canvas: {enabled: false}]}", "Under"},
        {"{components: [Image, Canvas: {input: false}]}", "Under"},
        {"{components: [Image, Canvas: {order: -1}]}", "Under"},
        {"{anchor: top, size: 9, components: [RectMask], children: {In: {size: 9999, components: [Image]}}}", "Under"},
        {"{components: [HoleImage: {hole: Hole}], children: {Hole: {size: 100}}}", "Under"},
        {"{components: [HoleImage: {hole: Hole}], children: {Hole: {size: 100, position: [200, 0]}}}", "Over"},
        {"{size: [500, 20], position: [0, 200], rotation: 90, components: [Image]}", "Over"},
        {"{size: 500, position: [200, 0], rotation: [0, 60, 0], components: [Image]}", "Under"},
        {"{scale: 0, components: [Image]}", "Under"},
    };
    for (const auto& [over, expected] : cases) {
        GameObject& canvas = Show(Format("{{Under: {{components: [Image]}}, Over: {0}}}", over));
        EXPECT_EQ(EventSystem::Raycast(Middle)->Name(), expected) << over;
        // Put away before the next case, or its objects could still be hit. After the last case
        // this leaves nothing for the final raycast.
        canvas.SetActive(false);
    }
    EXPECT_EQ(EventSystem::Raycast(Middle), nullptr);
}

TEST_F(Pointers, AWobbleClicksAndADragTellsWhatItPasses) {
    std::vector<std::string> notes;
    Show("{A: {size: 200}, B: {size: 200, position: [300, 0]}}");
    for (const char* name : {"A", "B"})
        At(name).GetObject().AddComponent<Spy>(&notes);

    Press(Middle);
    // Ten units are too few to begin a drag, so the release still clicks.
    MoveTo(Middle + Vec2(10, 0));
    Release();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("A enter", "A down", "A up", "A click", "A exit"));

    Press(Middle);
    // A reaches 100 to each side, so 50 is still over A but far enough to begin a drag, and 300 is
    // the centre of B. A keeps the drag while B is entered, and gets no click.
    MoveTo(Middle + Vec2(50, 0));
    MoveTo(Middle + Vec2(300, 0));
    Release();
    EXPECT_THAT(notes, ElementsAre("A enter", "A down", "A begin", "A drag", "A exit", "B enter", "A drag", "A up",
                                   "A end", "B exit"));
}

TEST_F(Pointers, OnlyAWholePressOnAUsableButtonClicks) {
    // The image is on the child, so the hit lands on Face and the click has to reach its parent.
    Show("Button: {size: 200, components: [Button], children: {Face: {components: [Image]}}}");
    CountClicks("Button");
    Button& button = At<Button>("Button");
    GameObject& object = button.GetObject();
    Tap(Middle);
    // Without one click that counts, the zeros below would prove nothing.
    ASSERT_EQ(std::exchange(Clicks, 0), 1);

    const std::function<void(bool)> switches[] = {[&](bool on) { object.SetActive(on); },
                                                  [&](bool on) { button.SetEnabled(on); },
                                                  [&](bool on) { button.SetInteractable(on); }};
    // Each switch is tried both ways: off at the press and on at the release, then the reverse.
    for (const auto& set : switches) {
        set(false);
        Press(Middle);
        set(true);
        Release();
        Press(Middle);
        set(false);
        Release();
        set(true);
    }
    Press(Middle);
    // The origin lies outside the button, so the release comes too far away to click.
    MoveTo({});
    Release();
    Press(Middle);
    Input::Inject(platform::FingerEvent{.Action = platform::PointerAction::Cancel, .Position = Middle});
    RunFrames();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(Clicks, 0);

    Press(Middle);
    object.Destroy();
    // Runs a frame between the loss of the pressed object and the release, which then finds no
    // button.
    RunFrames();
    Release();
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Pointers, TwoEventSystemsClickOnceAndNoneNotAtAll) {
    Show("Button: {components: [Button]}");
    CountClicks("Button");
    GameObject::Create("Second").AddComponent<EventSystem>();
    for (const int systems : {2, 1, 0}) {
        ASSERT_EQ(EventSystem::Count(), systems);
        Tap(Middle);
        // The comparison gives 1 or 0, so two systems must still make one click, not two.
        EXPECT_EQ(std::exchange(Clicks, 0), systems > 0);
        if (systems > 0) EventSystem::Current()->GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(Pointers, TogglesFlipAndTabsExcludeEachOther) {
    Show("{Switch: {like: ui/kit/toggle}, A: {like: ui/kit/tab, anchor: top, isOn: true}, B: {like: ui/kit/tab, "
         "anchor: bottom}}");
    std::vector<std::string> changes;
    for (const char* name : {"Switch", "A", "B"})
        At<Toggle>(name).OnValueChanged.Subscribe(
            this, [&, name](bool on) { changes.push_back(Format("{0} {1}", name, on)); });
    // The second tap on B reports nothing, since a tab that is on stays on.
    for (const char* name : {"Switch", "B", "B", "Switch"})
        Tap(name);
    EXPECT_THAT(changes, ElementsAre("Switch True", "A False", "B True", "Switch False"));
    EXPECT_FALSE(At("A/Lit").GetObject().ActiveSelf());
    EXPECT_TRUE(At("B/Lit").GetObject().ActiveSelf());
}

TEST_F(Pointers, ASliderFollowsThePointerWithinItsRange) {
    Show("Slider: {like: ui/kit/slider, components: [Slider: {max: 10, wholeNumbers: true}]}");
    std::vector<float> values;
    At<Slider>("Slider").OnValueChanged.Subscribe(this, [&](float value) { values.push_back(value); });
    Press(Middle);
    EXPECT_EQ(BoundsOf("Slider/Travel/Handle").Center(), Middle);
    // Five units round back to the whole number 5 and report no change. The next move goes to the
    // far right, where the value stops at 10.
    MoveTo(Middle + Vec2(5, 0));
    MoveTo({1079, 0});
    Release();
    At<Slider>("Slider").SetInteractable(false);
    Tap(Middle);
    EXPECT_THAT(values, ElementsAre(5, 10));
}

TEST_F(Pointers, DraggingAListScrollsAndCoastsWithoutClicking) {
    const ScrollRect& list = ShowList();
    CountClicks("List/Content/A");
    Press(Middle);
    for (float step = 1; step <= 5; ++step)
        MoveTo(Middle + Vec2(0, 20 * step));
    EXPECT_FALSE(At<Button>("List/Content/A").IsPressed());
    // Five moves of 20 all count, including the way covered before the drag began.
    EXPECT_FLOAT_EQ(Scrolled(), 100);
    Release();
    RunFrames(10);
    EXPECT_GT(Scrolled(), 150);
    EXPECT_EQ(Clicks, 0);

    // Tapped after the clicks are checked, since this is about stopping the coasting list.
    Tap(Middle);
    EXPECT_EQ(list.Velocity(), Vec2());
}

TEST_F(Pointers, AListGivesAtItsEndAndSpringsBackUnlessItIsClamped) {
    for (const bool elastic : {true, false}) {
        const ScrollRect& list = ShowList(elastic ? "" : "movement: Clamped");
        Press(Middle);
        MoveTo(Middle - Vec2(0, 300));
        // Pulled 300 past its start, an elastic list follows part of the way; a clamped one stays
        // at 0.
        EXPECT_EQ(Scrolled() < -50 && Scrolled() > -200, elastic);
        Release();
        RunSeconds(2);
        EXPECT_EQ(Scrolled(), 0);
        EXPECT_EQ(list.Velocity(), Vec2());
    }
}

TEST_F(Pointers, TheWheelAndCodeScrollNoFurtherThanTheContent) {
    ScrollRect& list = ShowList();
    // The wheel event is given no position, so the mouse is first put over the list.
    Input::Inject(platform::MouseEvent{.Position = Middle});
    Input::Inject(platform::WheelEvent{{0, -50}});
    RunFrames();
    EXPECT_EQ(Scrolled(), 600);
    // 1 is the start of the list and 0 its end: (1 - 0.75) * 600 = 150.
    list.SetNormalizedPosition(Vertical, 0.75f);
    EXPECT_EQ(Scrolled(), 150);
    EXPECT_EQ(list.NormalizedPosition().y, 0.75f);
    // B lies from 900 to 1,000, so its lower edge shows at 1,000 - 400 = 600.
    list.ScrollIntoView(At("List/Content/B"));
    EXPECT_EQ(Scrolled(), 600);
}

TEST_F(Pointers, ARowInAListLeavesUprightDragsToTheList) {
    Show(R"(List: {like: ui/kit/scroll_list, size: 400, children: {Content: {children: {
        Row: {like: ui/kit/scroll_row, size: [0, 900], children: {Content: {children: {Wide: {size: 900}}}}}}}}})");
    for (const Vec2& travel : {Vec2(-10, 100), Vec2(-100, 10)}) {
        Press(Middle);
        MoveTo(Middle + travel);
        // Holding still before the release lets the speed die away, so no coasting blurs the exact
        // distances below.
        RunSeconds(0.5);
        Release();
    }
    EXPECT_EQ(Scrolled(), 100);
    EXPECT_EQ(At("List/Content/Row/Content").AnchoredPosition().x, -100);
}

} // namespace

} // namespace dravelund
