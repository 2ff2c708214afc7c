/*
 * Checks how labels, fonts, sprites and shared font sizes follow the chosen language. The fixture
 * writes an English and a Spanish table of texts while it is built, so a test decides for itself
 * when the languages start, through Launch, and when they change, through Choose. Tests build
 * small scenes with Show and read the outcome back from the labels by path. The last two tests
 * compare font sizes with one another, as the exact sizes depend on the font.
 */
#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "shell/localisation/localized_text.h"
#include "shell/localisation/same_font_size_group.h"
#include "shell/localisation/text_size_group.h"
#include "support/test_languages.h"
#include "support/ui_test.h"

namespace dravelund {
namespace {

class LocalisedLabels : public UiTest {
protected:
    LocalisedLabels() {
        WriteContent("text/en/sample", "{t.door: Door, t.toll: '{0} coins'}");
        WriteContent("text/es/sample", "{t.door: Puerta, t.toll: '{0} monedas'}");
    }

    void Launch() {
        Await(_languages.Initialize());
        RunFrames();
    }
    void Choose(const char* language) { _languages.Choose(language); }
    const std::string& TextOf(std::string_view path) const { return At<Label>(path).Text(); }

private:
    TestLanguages _languages;
};

TEST_F(LocalisedLabels, TextsWaitForTheLanguageAndFollowItEvenWhileInactive) {
    Show(R"({Door: {like: ui/kit/text, text: t.door}, Toll: {like: ui/kit/text, text: t.toll},
        Keyless: {like: ui/kit/number, value: 12}})");
    LocalizedText& door = At<LocalizedText>("Door");
    door.SetEnabled(false);
    door.SetEnabled(true);
    Launch();
    EXPECT_EQ(TextOf("Door"), "Door");

    // The text is replaced twice below, by the literal and then by the Spanish word, yet the event
    // may fire just once.
    int refreshes = 0;
    door.OnTextChangedEvent.Subscribe(this, [&] { ++refreshes; });
    door.SetValue("Literal");
    door.GetObject().SetActive(false);
    // The parameter is given before the switch and has to outlast it: 3 goes into '{0} monedas'
    // without a second call.
    At<LocalizedTextWithParameters>("Toll").SetParameters(3);
    Choose("es");
    EXPECT_EQ(TextOf("Door"), "Puerta");
    EXPECT_EQ(TextOf("Toll"), "3 monedas");
    // A label without a key has nothing to look up, so the switch must leave its number alone.
    EXPECT_EQ(TextOf("Keyless"), "12");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(LocalisedLabels, BeforeTheStartATextIsInTheLanguageThatTheGameIsGoingToHave) {
    // The culture is set before Restart so that the new run finds it. Until Launch the texts are
    // Spanish on the strength of the culture alone; Launch then settles on English, and texts
    // already shown must change with it.
    TestCulture = {"es", ",", "."};
    Restart();
    Show(R"({Door: {like: ui/kit/text, text: t.door}, Toll: {like: ui/kit/text, text: t.toll}})");
    At<LocalizedTextWithParameters>("Toll").SetParameters(3);
    EXPECT_EQ(TextOf("Door"), "Puerta");
    EXPECT_EQ(TextOf("Toll"), "3 monedas");
    Launch();
    EXPECT_EQ(TextOf("Door"), "Door");
    EXPECT_EQ(TextOf("Toll"), "3 coins");
}

TEST_F(LocalisedLabels, FontsAndSpritesFollowTheLanguageAndAMissingFontIsLogged) {
    // Only English gets a font here, so the switch to Spanish below meets a language without one:
    // the label loses its font and the error is logged.
    WriteContent("Localization", R"(Localization Settings: {type: LocalizationSettings, defaultLocale: en,
        localizationMaps: {en: text/en, es: text/es}, fontConfig: {fonts: {en: fonts/title}}})");
    Launch();
    // The sprite has an entry for English only, so Spanish falls back to defaultSprite, the coin.
    Show(R"({Font: {components: [Label, LocalizedFont]}, Own: {like: ui/kit/heading},
        Sign: {components: [SpriteRenderer,
               LocalizedSpriteRenderer: {spritesDictionary: {en: art/loot/key}, defaultSprite: art/loot/coin}]}})");
    const auto title = Content::Load<Font>("fonts/title");
    EXPECT_EQ(At<Label>("Font").GetFont(), title);
    EXPECT_EQ(At<SpriteRenderer>("Sign").GetSprite()->Name(), "key");

    Choose("es");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Dont set Two Letter ISO Language Name: es"));
    EXPECT_FALSE(At<Label>("Font").GetFont());
    EXPECT_EQ(At<Label>("Own").GetFont(), title);
    EXPECT_EQ(At<SpriteRenderer>("Sign").GetSprite()->Name(), "coin");
}

TEST_F(LocalisedLabels, AGroupTakesTheSizeOfTheLabelThatShrankMostUpToItsCap) {
    for (const float cap : {60.0f, 20.0f}) {
        Show(
            R"({Short: {like: ui/kit/number, value: 1, size: 120}, Long: {like: ui/kit/number, value: 1234567, size: 120},
            Gone: {like: ui/kit/number}})");
        // Read before Fit, which overwrites the sizes that the labels found for themselves.
        const float shrunk = At<Label>("Long").FontSize();
        ASSERT_LT(shrunk, At<Label>("Short").FontSize());
        SameFontSizeGroup group;
        for (const char* name : {"Short", "Long", "Gone"})
            group.Add(At<Label>(name));
        group.Fit(cap);
        // A member that is destroyed after Fit must not upset the sizes of the two that remain.
        At("Gone").GetObject().Destroy();
        RunFrames(2);
        for (const char* name : {"Short", "Long"}) {
            // If Long had shrunk to 40, a cap of 60 would give both labels 40, and a cap of 20
            // would give both 20.
            EXPECT_EQ(At<Label>(name).FontSize(), std::min(shrunk, cap));
            EXPECT_FALSE(At<Label>(name).AutoSize());
        }
    }
}

TEST_F(LocalisedLabels, TheLongestTextFillsItsWidthAndEmptyOnesHaveNoSay) {
    Launch();
    Show(R"(Row: {size: [600, 400], components: [TextSizeGroup: {localizedTexts: [Door], texts: [Plain]}],
        children: {Door: {like: ui/kit/text}, Plain: {components: [Label: {size: 30}]}}})");
    const Label& door = At<Label>("Row/Door");
    const Label& plain = At<Label>("Row/Plain");
    TextSizeGroup& group = At<TextSizeGroup>("Row");
    // Neither label has a text yet, so the group has nothing to measure and Plain keeps its own
    // size of 30.
    group.SetPortraitLayout();
    EXPECT_EQ(plain.FontSize(), 30);

    // No layout is asked for after this: the group has to notice the new text by itself, and the
    // change of language after it.
    At<LocalizedText>("Row/Door").SetLocalizationKey(LocalizationKey("t.door"));
    const float english = plain.FontSize();
    Choose("es");
    // Puerta is longer than Door, so filling the same width of 600 takes a smaller font, which
    // Plain shares although it is empty.
    EXPECT_LT(plain.FontSize(), english);
    EXPECT_EQ(plain.FontSize(), door.FontSize());
    EXPECT_NEAR(door.PreferredWidth(), 600, 0.1);
    EXPECT_FALSE(door.Overflows());

    // A disabled group does not follow the language: Plain stays at the smaller Spanish size
    // although the text is English again.
    group.SetEnabled(false);
    Choose("en");
    EXPECT_LT(plain.FontSize(), english);
    At<Label>("Row/Plain").SetText("The longest of the two");
    // An explicit call still lays out a disabled group. Plain now holds the longest text, so it is
    // the one that fills the width.
    group.SetLandscapeLayout();
    EXPECT_NEAR(plain.PreferredWidth(), 600, 0.1);
}

} // namespace

} // namespace dravelund
