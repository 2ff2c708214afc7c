/*
 * Writes small trees of content and code into temporary folders, runs the search over them and
 * compares the lines of the report. Some of the content is there to be reached and some to be left
 * over, so a test fails both when a link is missed and when too much counts as used.
 */
#include "content_use.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContentUseTest : public testing::Test {
protected:
    // Each call reads the folders afresh, so one test can ask again with other roots.
    std::vector<std::string> Unused(std::vector<std::string> roots = {}) const {
        return ContentUse{.Content = Content.Path(), .Code = {Code.Path()}, .Roots = std::move(roots)}.FindUnused();
    }

    TempFolder Content, Code;
};

TEST_F(ContentUseTest, FollowsEntriesFromTheCodeAndReportsWhatNoneReaches) {
    // The literal leads to ui/menu, from there by `like` to ui/kit/_button, and by its sprite to
    // the drawing.
    Code.Write("menu.cpp", R"(LoadTemplate("ui/menu"); // Not "ui/old", which a comment names.)");
    Content.Write("ui/menu.yaml", "components: [Label: {text: menu.play}]\nchildren: {Shop: {like: ui/kit/_button}}");
    Content.Write("ui/kit/_button.yaml", "components: [Image: {sprite: art/kit/button}]");
    Content.Write("ui/old.yaml", "components: [Label: {text: menu.old}]");
    // Two entries that name only each other are as unused as one that nothing names.
    Content.Write("abilities/lance.yaml", "level1: {type: AbilityData, upgradeData: level2}\nlevel2: {like: level1}");
    // menu.old is written in ui/old, but that entry is unused itself, so its text is reported too.
    Content.Write("text/en/menu.yaml", "menu.play: Play\nmenu.old: Old\nmenu.spare: Spare");
    Content.Write("text/es/menu.yaml", "menu.play: Jugar\nmenu.spare: Sobra");
    Content.Write("art/kit/button.svg", "<svg><rect width='9' height='9'/></svg>");

    EXPECT_THAT(Unused(),
                ElementsAre("abilities/lance.yaml: abilities/lance/level1",
                            "abilities/lance.yaml: abilities/lance/level2", "text/en/menu.yaml: menu.old",
                            "text/en/menu.yaml: menu.spare", "text/es/menu.yaml: menu.spare", "ui/old.yaml: ui/old"));
    // Three roots clear six lines: ui/old brings menu.old, level1 brings level2, and menu.spare
    // covers both languages.
    EXPECT_THAT(Unused({"ui/old", "abilities/lance/level1", "menu.spare"}), IsEmpty());
}

TEST_F(ContentUseTest, FollowsDrawingsThroughSheetsSkinsPartsAndClips) {
    // If the quote in the character literal opened a string, the literals after it would be read
    // inside out.
    Code.Write("art.cpp",
               R"(const char quote = '"'; Sprite(R"x(art/heroes/skin)x"); Play("art/effects/blast/Boom/2");)");
    Content.Write("art/_defs.svg", "<svg><defs><circle id='dot' r='2'/></defs></svg>");
    // Reaches the base by `like`, and the coin without its part #rim. The base's own #local is no
    // name.
    Content.Write("art/heroes/skin.svg", "<svg like='art/heroes/base'><use href='art/icons/sheet/coin#rim'/></svg>");
    Content.Write("art/heroes/base.svg", "<svg><use href='#local'/></svg>");
    Content.Write("art/icons/sheet.svg", "<svg><symbol id='coin'><use href='art/_defs'/></symbol><symbol id='gem'/>"
                                         "<symbol id='ruby'><use href='art/icons/spare'/></symbol></svg>");
    Content.Write("art/icons/spare.svg", "<svg><circle r='4'/></svg>"); // Drawn by nothing but an unused drawing.
    Content.Write("art/effects/blast.svg", "<svg poses='blast'><circle id='core' r='9'/></svg>");
    Content.Write("art/_poses/blast.yaml", "Boom: {frames: 3}"); // The cook's, and no content of its own.

    EXPECT_THAT(Unused(),
                ElementsAre("art/icons/sheet.svg: art/icons/sheet/gem", "art/icons/sheet.svg: art/icons/sheet/ruby",
                            "art/icons/spare.svg: art/icons/spare"));
}

TEST_F(ContentUseTest, NamesThatTheCodeBuildsFitItsPatterns) {
    Code.Write("build.cpp", R"(
        Read(Format("shaders/{0}.glsl", name));
        Open("ui/pages/" + url.substr(slash));
        Key(Format("story.{0}.{1:0}", hero, part));
    )");
    // The last part of the link becomes a word, so "ui/pages/" and a blank fit ui/pages/privacy.
    // Nothing writes terms. In the same way glow fills the blank of the shader's path.
    Content.Write("ui/links.yaml", "{type: Links, policy: 'https://example.invalid/privacy', shader: glow}");
    Content.Write("ui/pages.yaml", "privacy: {children: {}}\nterms: {children: {}}");
    // The word orphan comes from this entry's value, and counts because a root uses the entry.
    Content.Write("heroes.yaml", "orphan: {type: HeroData, key: orphan}");
    Content.Write("text/en/story.yaml", "story.orphan.1: One\nstory.orphan.x: Not a number\nstory.nobody.1: No hero");
    Content.Write("shaders/glow.glsl", "");
    Content.Write("shaders/blur.glsl", "");

    EXPECT_THAT(Unused({"ui/links", "heroes/orphan"}),
                ElementsAre("shaders/blur.glsl: shaders/blur", "text/en/story.yaml: story.nobody.1",
                            "text/en/story.yaml: story.orphan.x", "ui/pages.yaml: ui/pages/terms"));
}

} // namespace
} // namespace dravelund
