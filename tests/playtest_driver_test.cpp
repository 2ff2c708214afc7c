#include "support/app_test.h"

#include <sys/wait.h>

namespace dravelund {
namespace {

constexpr const char* Scene = R"(
components: [EventSystem]
children:
  Canvas:
    transform: RectTransform
    components: [Canvas]
    children:
      Open: {position: [0, 400], size: [400, 150], components: [Button: {onClick: "../Cover:Activate"}]}
      Locked: {position: [0, -400], size: [400, 150], components: [Button: {interactable: false}]}
      Crowded: {size: [200, 60], components: [Label: {text: Too many words, size: 40, minSize: 20, wrap: false}]}
      Cover:
        anchor: stretch
        active: false
        components: [Button]
        children:
          Title: {size: [600, 100], components: [Label: {text: pause.title}]}
)";

// Plays the folder's script.yaml, its data in data/ and its output in output; gives the exit code.
int PlayScript(const TempFolder& folder) {
    return WEXITSTATUS(std::system(Format("cd '{0}' && '{1}/playtest' script.yaml --data data --shots . >output 2>&1",
                                          folder.Path(), platform::ResourceFolder())
                                       .c_str()));
}

// A driver that cannot fail would make every playtest worthless.
TEST(PlaytestDriver, FailsAtTheStepThatAPlayerCouldNotTake) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"[tap: Open, expect: {visible: Cover, not: {usable: Open}}]", ""},
        {"[tap: Locked]", "script.yaml:3: tap: after 5 s, Canvas/Locked is disabled"},
        {"[tap: Open, tap: Open]", "Canvas/Open is covered by Canvas/Cover"},
        {"[tap: Cover]", "nothing visible is called \"Cover\""},
        {"[tap: Open, shot: cover]", "\"pause.title\" at Canvas/Cover/Title is a raw key"},
        {"[shot: crowded]", "\"Too many words\" at Canvas/Crowded shrinks to"},
        {"[wait: {text: Victory, within: 1}]", "after 1 s, no visible label says \"Victory\""},
        // The launch logs it: an expectation counts every line, a wait only those logged while it waits.
        {"[expect: {logged: Authenticate}]", ""},
        {"[wait: {logged: Authenticate, within: 1}]", "after 1 s, \"Authenticate\" has not been logged in its turn"},
        {"[expect: {visibel: Open}]", "there is no such condition"}};
    for (const auto& [steps, failure] : cases) {
        const TempFolder folder;
        folder.Write("extras/scenes/test.yaml", Scene);
        folder.Write("script.yaml", Format("scene: scenes/test\ncontent: extras\nsteps: {0}\n", steps));
        const int status = PlayScript(folder);
        EXPECT_EQ(status, *failure ? 1 : 0) << steps;
        EXPECT_THAT(platform::ReadFile(folder / "output").value(), testing::HasSubstr(failure));
        EXPECT_EQ(std::filesystem::exists(folder / "failure.png"), *failure != 0) << steps;
    }
}

// Text is judged at the size a player reads once it has come to rest: its font size times the scales that layout gives
// it, in the canvas's units (the window here is smaller than the canvas), but not an animation's scale while it plays,
// nor any scale in the first frames of an object's life, which cannot yet be told from an animation's start.
TEST(PlaytestDriver, JudgesTextAtTheScaleItRestsAt) {
    constexpr const char* Panel = R"(
components: [EventSystem]
children:
  Canvas:
    transform: RectTransform
    components: [Canvas]
    children:
      Panel:
        size: [600, 100]
        scale: {0}
        components: [PlayableDirector]
        children:
          Words: {{components: [Label: {{text: Some words, size: 40}}, KeyedTrack: {{scale: {1}}}]}}
)";
    struct Case {
        const char *Scale, *Keys, *Steps, *Failure;
    };
    const std::vector<Case> cases{
        {"1", "{}", "[wait: 0.2, shot: whole]", ""},
        {"0.8", "{}", "[wait: 0.2, shot: scaled]", "\"Some words\" at Canvas/Panel/Words reads at 32"},
        {"1", "{0: [0.2, 0.2], 0.5: [1, 1]}", "[wait: 0.2, shot: popping]", ""},
        {"1", "{0: [0.2, 0.2], 0.5: [1, 1]}", "[wait: 1, shot: popped]", ""},
        {"1", "{0: [0.2, 0.2], 0.5: [0.8, 0.8]}", "[wait: 1, shot: popped_small]", "reads at 32"},
        {"0.8", "{0: [1, 1], 0.5: [1.25, 1.25]}", "[wait: 1, shot: grown_back]", ""}};
    for (const auto& [scale, keys, steps, failure] : cases) {
        const TempFolder folder;
        folder.Write("extras/scenes/test.yaml", Format(Panel, scale, keys));
        folder.Write("script.yaml", Format("scene: scenes/test\ncontent: extras\nsteps: {0}\n", steps));
        EXPECT_EQ(PlayScript(folder), *failure ? 1 : 0) << scale << " " << keys << " " << steps;
        EXPECT_THAT(platform::ReadFile(folder / "output").value(), testing::HasSubstr(failure)) << steps;
    }
}

// A picture fails on what a player would take for a broken screen, each shown by a small screen of the fault beside
// its sound twin: letters, or a heading's outline, that cross their box, above, below or at a side, an icon that
// crosses its row's frame (a badge set astride the corner is meant), a row that a list cuts with no shade there to say
// that it scrolls, and a backdrop that stops short of the screen's edge, whether nothing is drawn beneath it or a flat
// fill of the clear colour is, on the screen or on a page drawn in the world, and a page of the whole window that
// stands on no backdrop at all. The faults that players notice cross by a few units, as a name wrapped onto two lines
// whose letters reach just past its box, or an icon that sinks a little past its row.
TEST(PlaytestDriver, FailsOnWhatIsCutCrossedOrBare) {
    constexpr const char* Screen = R"(
components: [EventSystem]
children:
  Camera: {{components: [Camera: {{background: ink}}]}}
  Canvas:
    transform: RectTransform
    components: [Canvas]
    children:
      Backdrop: {{anchor: stretch, margin: [0, {0}, 0, 0], components: [Image: {{sprite: art/pictures/title, fit: Stretch}}]}}
      Beneath: {{anchor: bottom-stretch, size: [0, {1}], components: [Image: {{color: ink}}]}}
      {2}
)";
    constexpr const char* Words = "Words: {{size: [{0}, {1}], components: [Label: {{text: Moth Lantern, size: 120, "
                                  "lineHeight: {2}}}]}}";
    // A serif f swings past its advance, and its line's ink is 667 units wide: in any alignment it crosses the right of
    // a box too narrow for that, and is moved in to keep inside one just wide enough.
    constexpr const char* Name = "Name: {{size: [{0}, 200], components: [Label: {{text: Moth Shelf, font: fonts/title, "
                                 "size: 120, wrap: false, align: {1}}}]}}";
    // A heading's outline is drawn, so it is ink: 0.07 em at 50 reaches 3.5 units past each letter, past a box that
    // holds the letters alone with 2 units to spare, and no smaller size to shrink to.
    constexpr const char* Heading = "Heading: {{size: [{0}, 100], components: [Label: {{text: Moth Shelf, font: "
                                    "fonts/title, size: 50, wrap: false, outline: 0.07}}]}}";
    constexpr const char* Row = R"(Row:
        size: [500, 120]
        children:
          Back: {{like: ui/kit/panel, anchor: stretch}}
          Icon: {{position: [0, {0}], size: [80, 80], components: [Image: {{sprite: art/ui/kit/dot, raycast: false}}]}}
          Badge: {{like: ui/kit/dot}})";
    constexpr const char* List = R"(List:
        {0}
        size: [500, 300]
        children:
          Content:
            anchor: top-stretch
            components: [VerticalLayoutGroup: {{align: top}}, ContentSizeFitter: {{vertical: PreferredSize}}]
            children:
              First: {{like: ui/kit/panel, components: [LayoutElement: {{preferred: [500, 200]}}]}}
              Second: {{like: ui/kit/panel, components: [LayoutElement: {{preferred: [500, 200]}}]}})";
    // A page drawn in the world, as a comic's is, where the camera shows the clear colour above and below it.
    constexpr const char* World = R"(
components: [EventSystem]
children:
  Camera: {{position: [0, 0, -10], components: [Camera: {{background: ink}}]}}
  Page: {{size: [8, {0}], components: [Canvas: {{mode: World}}, Image: {{sprite: art/pictures/title, fit: Stretch}}]}}
)";
    // A page of the whole window, as the menus' are, on its backdrop or on nothing at all, over what lies beneath it.
    constexpr const char* Page = R"(
components: [EventSystem]
children:
  Camera: {{components: [Camera: {{background: ink}}]}}
  Canvas:
    transform: RectTransform
    components: [Canvas]
    children:
      {1}
      Page:
        like: ui/widgets/screen
        children:
          Safe:
            children:
              {0}
              Panel: {{like: ui/kit/panel, size: [600, 600]}}
)";
    constexpr const char* Picture = "Backdrop: {components: [Image: {sprite: art/pictures/title, fit: Cover}]}";
    // A page's own solid ground over the whole screen, as a results page hides the run with, and a veil over it: with
    // no picture between them it is as bare as the clear colour. The dark that a hero's fall leaves beneath a page is
    // drawn on purpose.
    constexpr const char* Ground = "Ground: {{size: 20000, components: [Image: {{color: night}}], children: {{{0}Veil: "
                                   "{{size: 20000, components: [Image: {{color: ink/0.7}}]}}}}}}";
    constexpr const char* Fall = "Fall: {anchor: stretch, components: [Image: {color: night}]}";
    const auto on = [&](const std::string& part) { return Format(Screen, 0, 0, part); };
    const std::vector<std::pair<std::string, const char*>> cases{
        {on(Format(Words, 600, 300, 1.2)), ""},
        {on(Format(Words, 600, 120, 0.5)),
         "\"Moth Lantern\" at Canvas/Words crosses its box at the bottom and the top"},
        {on(Format(Words, 420, 170, 0.6)), ""},
        {on(Format(Words, 420, 162, 0.6)), "\"Moth Lantern\" at Canvas/Words crosses its box at the top, by 2"},
        {on(Format(Name, 664, "left")), "\"Moth Shelf\" at Canvas/Name crosses its box at the right, by 3.1 units"},
        {on(Format(Name, 664, "center")), "\"Moth Shelf\" at Canvas/Name crosses its box at the right, by 5.4 units"},
        {on(Format(Name, 664, "right")), "\"Moth Shelf\" at Canvas/Name crosses its box at the right, by 7.7 units"},
        {on(Format(Name, 668, "left")), ""},
        {on(Format(Name, 668, "center")), ""},
        {on(Format(Name, 668, "right")), ""},
        {on(Format(Heading, 280)), "\"Moth Shelf\" at Canvas/Heading crosses its box at the right, by 4.1 units"},
        {on(Format(Heading, 290)), ""},
        {on(Format(Row, 0)), ""},
        {on(Format(Row, -40)), "the picture Canvas/Row/Icon crosses the frame of Canvas/Row/Back at the bottom"},
        {on(Format(Row, -23)), "the picture Canvas/Row/Icon crosses the frame of Canvas/Row/Back at the bottom, by 3"},
        {on(Format(List, "like: ui/kit/scroll_list")), ""},
        {on(Format(List, "components: [ScrollRect: {content: Content}]")),
         "the picture Canvas/List/Content/Second is cut by Canvas/List, with no sign that it scrolls, at the bottom"},
        {Format(Screen, 0, 300, ""), ""},
        {Format(Screen, 300, 0, ""),
         "a band 200 pixels high of nothing but the clear colour cuts a backdrop off at the bottom"},
        {Format(Screen, 300, 300, ""),
         "a band 200 pixels high of nothing but the clear colour cuts a backdrop off at the bottom"},
        {Format(World, 11), ""},
        {Format(World, 6), "a band 256 pixels high of nothing but the clear colour cuts a backdrop off at the bottom"},
        {Format(Page, Picture, ""), ""},
        {Format(Page, "", ""),
         "pixels high of nothing but the clear colour lies on a page with no backdrop at the bottom"},
        {Format(Page, Format(Ground, Format("{0}, ", Picture)), ""), ""},
        {Format(Page, Format(Ground, ""), ""),
         "pixels high of nothing but the clear colour lies on a page with no backdrop at the bottom"},
        {Format(Page, "", Fall), ""}};
    for (const auto& [screen, failure] : cases) {
        const TempFolder folder;
        folder.Write("extras/scenes/test.yaml", screen);
        folder.Write("script.yaml", "scene: scenes/test\ncontent: extras\nsteps: [wait: 0.2, shot: screen]\n");
        EXPECT_EQ(PlayScript(folder), *failure ? 1 : 0) << screen;
        EXPECT_THAT(platform::ReadFile(folder / "output").value(), testing::HasSubstr(failure)) << screen;
    }
}

// The monkey that goes everywhere must notice a screen that leaves the player nothing to do.
TEST(PlaytestDriver, MonkeyFailsOnAScreenWithNothingToTap) {
    constexpr const char* Bare = R"(
components: [EventSystem]
children:
  Canvas:
    transform: RectTransform
    components: [Canvas]
    children:
      Title: {size: [600, 100], components: [Label: {text: Loading}]}
)";
    const std::vector<std::pair<const char*, const char*>> cases{
        {Scene, ""}, {Bare, "the scene scenes/test has had nothing to tap for 15 s"}};
    for (const auto& [scene, failure] : cases) {
        const TempFolder folder;
        folder.Write("extras/scenes/test.yaml", scene);
        folder.Write("script.yaml", "scene: scenes/test\ncontent: extras\n"
                                    "steps: [monkey: {seconds: 30, everywhere: true, seed: 5}]\n");
        const int status = PlayScript(folder);
        EXPECT_EQ(status, *failure ? 1 : 0) << failure;
        EXPECT_THAT(platform::ReadFile(folder / "output").value(), testing::HasSubstr(failure));
    }
}

// A run's pay is judged by what the run itself recorded, the newest record of its kind, so that it holds on any seed.
TEST(PlaytestDriver, HoldsAValueToWhatWasRecorded) {
    constexpr const char* Journal =
        R"({"backend":"Amplitude","event":"game_complete","properties":{"game_stats":{"gold":5}}})"
        "\n"
        R"({"backend":"Amplitude","event":"game_complete","properties":{"game_stats":{"gold":28}}})"
        "\n";
    const std::vector<std::pair<const char*, const char*>> cases{
        {"{recorded: game_complete, property: game_stats.gold, times: 3}", ""},
        {"{recorded: game_complete, property: game_stats.gold, times: 2, plus: 28}", ""},
        {"{recorded: game_complete, property: game_stats.gold}", "Wallet.Gold is saved as 84, not 28"},
        {"{recorded: game_over, property: game_stats.gold}", "after 1 s, game_over has not been recorded"},
        {"{recorded: game_complete, property: game_stats.keys}",
         "script.yaml:5: Wallet.Gold: the newest game_complete has no number at game_stats.keys"}};
    for (const auto& [value, failure] : cases) {
        const TempFolder folder;
        folder.Write("extras/scenes/test.yaml", Scene);
        folder.Write("data/analytics.jsonl", Journal);
        folder.Write("script.yaml", Format("scene: scenes/test\ncontent: extras\nsteps:\n"
                                           "  - save: {{Wallet: {{Gold: 84}}}}\n"
                                           "  - wait: {{saved: {{Wallet.Gold: {0}}}, within: 1}}\n",
                                           value));
        EXPECT_EQ(PlayScript(folder), *failure ? 1 : 0) << value;
        EXPECT_THAT(platform::ReadFile(folder / "output").value(), testing::HasSubstr(failure));
    }
}

} // namespace
} // namespace dravelund
