/*
 * Checks how a text is found, formatted and switched between languages, and that the English and
 * Spanish tables of the game agree. The Localisation fixture writes small tables and gives the
 * manager a save made by the test, whose record holds the chosen language and whose event tells
 * that the record was replaced. The later tests compare whole tables: ArgumentsOf runs the
 * formatter to learn which arguments a text uses, MarkupOf reads placeholders and tags from the
 * raw text, and MismatchesOf turns the differences into one line for each key.
 */
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "shell/localisation/localization_manager.h"
#include "shell/storage/localization_storage_data.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::HasSubstr;

struct Save : ILanguageStorage {
    // Dereferences the record, so there must be one before the manager asks. Launch sees to that.
    LocalizationStorageData& LocalizationData() override { return *Record; }
    Event<>& SaveReplacedEvent() override { return Replaced; }

    std::shared_ptr<LocalizationStorageData> Record;
    Event<> Replaced;
};

class Localisation : public AppTest {
protected:
    // The Spanish table has a text of one space and lacks t.english, so the two ways of falling
    // back on English can be told apart.
    Localisation() {
        WriteContent("text/en/sample", "{t.gold: '{0:N1} gold', t.blank: Blank, t.english: Only}");
        WriteContent("text/es/sample", "{t.gold: '{0:N1} de oro', t.blank: ' '}");
    }

    // Subscribes before initialising, so the language chosen at the start is the first entry in
    // Changes.
    void Launch(std::string_view record) {
        Storage.Record = FromJson<std::shared_ptr<LocalizationStorageData>>(record);
        Manager.emplace(Storage);
        Manager->LanguageChangedEvent.Subscribe(this, [this] { Changes += Manager->ActiveNativeLocaleName() + ";"; });
        Await(Manager->InitializeAsync());
    }

    // Declared before the manager that is built on it, and therefore destroyed after it.
    Save Storage;
    std::optional<LocalizationManager> Manager;
    std::string Changes;
};

TEST_F(Localisation, ANewSaveFollowsTheDeviceAndTextsFallBackOnEnglishAndThenTheKey) {
    // The empty record names no language, so this device decides, and its comma and point also
    // shape the numbers.
    TestCulture = {"es", ",", "."};
    Restart();
    Launch("{}");
    EXPECT_EQ(LocalizationKey("t.gold").GetString(1234.5f), "1.234,5 de oro");
    // Without arguments a text comes back with its placeholders untouched. A text of spaces counts
    // as none and falls back on English, and a key that neither table has is shown itself.
    for (const auto& [key, text] :
         {std::pair{"t.gold", "{0:N1} de oro"}, {"t.blank", "Blank"}, {"t.english", "Only"}, {"t.none", "t.none"}})
        EXPECT_EQ(LocalizationManager::GetString(key), text);

    // IsValid asks whether the active table has the key, even with a blank text. Exists asks for a
    // text that can be shown, so the two differ on t.blank.
    EXPECT_TRUE(LocalizationManager::IsValid(LocalizationKey("t.blank")));
    EXPECT_FALSE(LocalizationManager::IsValid(LocalizationKey("t.english")));
    EXPECT_TRUE(LocalizationManager::Exists("t.gold"));
    EXPECT_FALSE(LocalizationManager::Exists("t.blank"));
    EXPECT_EQ(ErrorOf([&] { LocalizationManager second(Storage); }), "Another instance exists.");
}

TEST_F(Localisation, OnlyARealChangeIsAnnouncedAndNoTableMeansTheDefault) {
    Launch(R"({"SelectedTwoLetterISOLanguageName": null})");
    for (const char* code : {"fr", "en", "es", "es", "de"})
        Storage.Record->SetSelectedTwoLetterISOLanguageName(code);
    // The first English comes from the launch. fr has no table and means English again, so neither
    // it nor en is a change; es is announced once, and de leads back to English.
    EXPECT_EQ(Changes, "English;Español;English;");
    // The save keeps the language that was asked for, not the one shown in its place.
    EXPECT_EQ(ToJson(Storage.Record), R"({"SelectedTwoLetterISOLanguageName":"de"})");
}

TEST_F(Localisation, AReplacedSaveIsFollowedInPlaceOfTheOldOne) {
    Launch("{}");
    // The old record is kept alive so that it can still change after its replacement. That last
    // change must not reach the manager.
    const auto old = std::exchange(Storage.Record, std::make_shared<LocalizationStorageData>("es"));
    Storage.Replaced.Raise();
    Storage.Record->SetSelectedTwoLetterISOLanguageName("en");
    old->SetSelectedTwoLetterISOLanguageName("es");
    EXPECT_EQ(Changes, "English;Español;English;");
}

TEST_F(Localisation, AKeyGivenTwiceFailsTheTableAndThenKeysShowAsTheyAre) {
    // The files of a language make up one table, so a key may appear in just one of them.
    WriteContent("text/es/second", "t.gold: Oro");
    EXPECT_THAT(ErrorOf([&] { Launch("{}"); }),
                HasSubstr("text/es/second.yaml:1: t.gold: given twice; it is also in text/es/sample.yaml"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Load failed: text/es"));
    // The manager is made before its load fails, so it can still be asked, and it answers with
    // bare keys even when arguments are given.
    EXPECT_FALSE(Manager->IsInitialized());
    EXPECT_EQ(LocalizationManager::GetString("t.gold", 5), "t.gold");
}

struct Signpost : Asset {
    void Describe(Fields& fields) override { fields("keys", Keys); }
    std::vector<LocalizationKey> Keys;
};

TEST_F(Localisation, ValidationNamesAKeyWithoutAnEnglishText) {
    Types::Add<Signpost>();
    WriteContent("signpost", "{type: Signpost, keys: [t.english, t.typo]}");
    // t.english passes although it has no Spanish text: keys are judged by the English table.
    EXPECT_THAT(Content::Validate(), testing::ElementsAre("signpost.yaml:1: keys: there is no English text t.typo"));
}

struct MarkedSignpost : Asset {
    void Describe(Fields& fields) override {
        fields("key", Key).Mark(std::make_shared<LocalizationKeyValidationAttribute>(true));
        fields("keys", Keys).Mark(std::make_shared<LocalizationKeysValidationAttribute>());
    }
    LocalizationKey Key;
    std::vector<LocalizationKey> Keys;
};

TEST_F(Localisation, TheMarksOfKeysLeaveTheJudgingToTheEnglishTable) {
    Types::Add<MarkedSignpost>();
    WriteContent("signpost", "{type: MarkedSignpost, keys: [t.english, t.typo]}");
    EXPECT_THAT(Content::Validate(), testing::ElementsAre("signpost.yaml:1: keys: there is no English text t.typo"));

    // A key left empty, as in the content above, where it caused no complaint.
    const MarkedSignpost signpost;
    const Fields fields = Fields::Of(signpost, true);
    // Casting to a reference throws if the first mark is of another kind, so the test cannot go on
    // with the wrong one.
    const auto& mark = dynamic_cast<const LocalizationKeyValidationAttribute&>(*fields.Find("key")->Marks.at(0));
    EXPECT_TRUE(mark.WarningMode());
    const ValidationResult result = mark.ValidateField(*fields.Find("key"), typeid(MarkedSignpost));
    // The mark itself finds no fault. Otherwise a bad key would be reported twice, by the mark and
    // by the English table.
    EXPECT_TRUE(result.Result);
    EXPECT_EQ(result.Message, "");
}

TEST_F(Localisation, AToolRefillsATableWhole) {
    LocalizationMap map;
    map.SetMap({{"t.old", "Old"}});
    // The second call replaces the first table and does not add to it, so t.old is gone.
    map.SetMap({{"t.a", "A"}, {"t.b", "B {0}"}});
    map.SetTwoLetterISOLanguageName("fr");
    EXPECT_EQ(map.TwoLetterISOLanguageName(), "fr");
    EXPECT_EQ(map.LocaleNativeName(), ""); // A table names itself only as its tool says.
    map.SetNativeLocaleName("Français");
    EXPECT_EQ(map.LocaleNativeName(), "Français");
    EXPECT_FALSE(map.IsKeyValid("t.old"));
    EXPECT_EQ(map.GetAllKeys(), (std::vector<std::string>{"t.a", "t.b"}));
    EXPECT_EQ(map.GetString("t.b", TextArguments(2)), "B 2");
    map.SetMap({{"", "Blank"}});
    // An empty key is not valid even when the table holds a text for it.
    EXPECT_FALSE(map.IsKeyValid(""));
}

// Which arguments a text shows. Throws on a malformed placeholder.
std::set<int> ArgumentsOf(const LocalizationMap& map, const std::string& key) {
    // Stands in for an argument. When the formatter asks for its text, it notes its index and
    // gives back nothing, so "{0} and {2}" leaves 0 and 2 in the set.
    struct Probe {
        std::string ToString(std::string_view) const { return Used->insert(Index), ""; }
        std::set<int>* Used;
        int Index;
    };
    std::set<int> used;
    constexpr int MostArguments = 10;
    std::vector<FormatArg> probes;
    probes.reserve(MostArguments);
    for (int index = 0; index < MostArguments; ++index)
        probes.emplace_back(Probe{&used, index});
    // Called for its effect on the set; the text it makes is dropped.
    map.GetString(key, probes);
    return used;
}

using AllTexts = AppTest;

TEST_F(AllTexts, EverySpanishTextHasAnEnglishOneWithTheSamePlaceholders) {
    const LocalizationMap &english = LocalizationMap::Load("en"), &spanish = LocalizationMap::Load("es");
    // Compares just the arguments used, so {0} and {0:0%} are alike here. A malformed placeholder
    // throws, and the inner check sits inside the outer one so that this fails with the key's name
    // and the other keys still get their turn.
    for (const std::string& key : spanish.GetAllKeys())
        EXPECT_NO_THROW(EXPECT_EQ(ArgumentsOf(spanish, key), ArgumentsOf(english, key)) << key) << key;
}

// The placeholders and rich-text tags of a text, sorted: a translation keeps them all, in any order it needs.
std::vector<std::string> MarkupOf(std::string_view text) {
    std::vector<std::string> marks;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char open = text[at];
        // A doubled brace stands for the character itself. Both halves are passed over, so
        // "{{coins}}" yields no mark.
        if ((open == '{' || open == '}') && at + 1 < text.size() && text[at + 1] == open) {
            ++at;
            continue;
        }
        if (open != '{' && open != '<') continue;
        // A mark that is not closed runs to the end of the text: find gives npos, and the smaller
        // value is the last character. The text is not empty inside this loop, so the subtraction
        // cannot wrap.
        const std::size_t end = std::min(text.find(open == '{' ? '}' : '>', at), text.size() - 1);
        marks.emplace_back(text.substr(at, end - at + 1));
        // Goes on behind the mark, so a placeholder inside a tag belongs to it: "<sprite={1}>" is
        // one mark, not two.
        at = end;
    }
    std::ranges::sort(marks);
    return marks;
}

// A missing key and a text of spaces count alike.
bool IsBlank(const LocalizationMap& map, const std::string& key) {
    return !map.IsKeyValid(key) || Trim(map.GetString(key)).empty();
}

// Why the two languages do not match, a line for each key: a text that only one of them has, or one whose
// placeholders or tags differ between them.
std::vector<std::string> MismatchesOf(const LocalizationMap& english, const LocalizationMap& spanish) {
    std::vector<std::string> problems;
    // This pass reports just the keys without a Spanish text, and the next one handles the rest,
    // so no key gets two lines. A key that is blank in both languages is not reported.
    for (const std::string& key : english.GetAllKeys())
        if (IsBlank(spanish, key) && !IsBlank(english, key)) problems.push_back(key + ": only in English");
    for (const std::string& key : spanish.GetAllKeys()) {
        if (IsBlank(english, key)) {
            if (!IsBlank(spanish, key)) problems.push_back(key + ": only in Spanish");
            // With no English text there is nothing to compare the marks with.
            continue;
        }
        const std::vector<std::string> theirs = MarkupOf(english.GetString(key)),
                                       ours = MarkupOf(spanish.GetString(key));
        if (theirs != ours)
            problems.push_back(
                Format("{0}: English has [{1}], Spanish [{2}]", key, Join(theirs, " "), Join(ours, " ")));
    }
    return problems;
}

TEST_F(AllTexts, ATextInOneLanguageAloneOrWithOtherPlaceholdersOrTagsIsNamed) {
    WriteContent("text/en/sample",
                 R"({t.sign: '<sprite={1}> {0:0%} left', t.door: Door, t.gate: Gate, t.toll: '{0} {{coins}}',
        t.hint: '<color=ember>Down</color>'})");
    WriteContent("text/es/sample", R"({t.sign: '<sprite=1> quedan {0}', t.gate: ' ', t.toll: '{{monedas}}: {0}',
        t.hint: '<color=ember>Abajo', t.extra: Sobra})");
    std::vector<std::string> problems = MismatchesOf(LocalizationMap::Load("en"), LocalizationMap::Load("es"));
    // The game's own texts are loaded together with the samples. Just the keys written here count
    // in this test; the next one judges them all.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("t."); });
    // t.toll is missing from the list because its {0} merely moved and its doubled braces are
    // plain text. The slash sorts before letters, so "</color>" comes first.
    EXPECT_THAT(problems, testing::UnorderedElementsAre(
                              "t.door: only in English", "t.gate: only in English", "t.extra: only in Spanish",
                              "t.sign: English has [<sprite={1}> {0:0%}], Spanish [<sprite=1> {0}]",
                              "t.hint: English has [</color> <color=ember>], Spanish [<color=ember>]"));
}

TEST_F(AllTexts, EveryTextIsInBothLanguagesWithTheSamePlaceholdersAndTags) {
    for (const std::string& problem : MismatchesOf(LocalizationMap::Load("en"), LocalizationMap::Load("es")))
        ADD_FAILURE() << problem;
}

} // namespace
} // namespace dravelund
