/*
 * Checks how the localization manager picks a language, looks up texts and follows the save, and
 * then that the shipped Spanish texts agree with the English. The fixture writes two small tables
 * and holds a stand-alone save, whose record and replaced event the tests change by hand. Launch
 * builds the manager over that save and notes each announced language in Changes, which the tests
 * compare as one string. The shipped texts are checked by formatting them with probes that note
 * which arguments are used.
 */
#include "app/localisation/localization_manager.h"
#include "app/storage/localization_storage_data.h"
#include "engine/content/fields.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::HasSubstr;

struct Save : ILanguageStorage {
    // Record must be set before anything asks for the data: Launch fills it before it makes the
    // manager.
    LocalizationStorageData& LocalizationData() override { return *Record; }
    Event<>& SaveReplacedEvent() override { return Replaced; }

    std::shared_ptr<LocalizationStorageData> Record;
    Event<> Replaced;
};

class Localisation : public AppTest {
protected:
    Localisation() {
        // The Spanish table lacks t.english and has only a space for t.blank, one key for each way
        // of falling back on English.
        WriteContent("text/en/sample", "{t.gold: '{0:N1} gold', t.blank: Blank, t.english: Only}");
        WriteContent("text/es/sample", "{t.gold: '{0:N1} de oro', t.blank: ' '}");
    }

    void Launch(std::string_view record) {
        Storage.Record = FromJson<std::shared_ptr<LocalizationStorageData>>(record);
        Manager.emplace(Storage);
        // Subscribed before the manager initializes, so Changes begins with the language that the
        // launch itself settles on.
        Manager->LanguageChangedEvent.Subscribe(this, [this] { Changes += Manager->ActiveNativeLocaleName() + ";"; });
        Await(Manager->InitializeAsync());
    }

    // Declared before Manager, so it is destroyed after the manager that uses it.
    Save Storage;
    std::optional<LocalizationManager> Manager;
    std::string Changes;
};

TEST_F(Localisation, ANewSaveFollowsTheDeviceAndTextsFallBackOnEnglishAndThenTheKey) {
    // A decimal comma and a dot between thousands, so 1234.5 with one decimal reads 1.234,5.
    TestCulture = {"es", ",", "."};
    Restart();
    Launch("{}");
    EXPECT_EQ(LocalizationKey("t.gold").GetString(1234.5f), "1.234,5 de oro");
    for (const auto& [key, text] :
         {std::pair{"t.gold", "{0:N1} de oro"}, {"t.blank", "Blank"}, {"t.english", "Only"}, {"t.none", "t.none"}})
        EXPECT_EQ(LocalizationManager::GetString(key), text);

    // With Spanish active, a key is valid if the Spanish table has it, even with a blank text,
    // while Exists wants a text that is not blank. Neither counts the English fallback.
    EXPECT_TRUE(LocalizationManager::IsValid(LocalizationKey("t.blank")));
    EXPECT_FALSE(LocalizationManager::IsValid(LocalizationKey("t.english")));
    EXPECT_TRUE(LocalizationManager::Exists("t.gold"));
    EXPECT_FALSE(LocalizationManager::Exists("t.blank"));
    EXPECT_EQ(ErrorOf([&] { LocalizationManager second(Storage); }), "Another instance exists.");
}

TEST_F(Localisation, OnlyARealChangeIsAnnouncedAndNoTableMeansTheDefault) {
    Launch(R"({"SelectedTwoLetterISOLanguageName": null})");
    // After the launch in English, fr has no table and en is the same language, so neither is
    // announced. The first es is, the second is not, and de falls back on English, which is a
    // change again. The record still keeps de as it was chosen.
    for (const char* code : {"fr", "en", "es", "es", "de"})
        Storage.Record->SetSelectedTwoLetterISOLanguageName(code);
    EXPECT_EQ(Changes, "English;Español;English;");
    EXPECT_EQ(ToJson(Storage.Record), R"({"SelectedTwoLetterISOLanguageName":"de"})");
}

TEST_F(Localisation, AReplacedSaveIsFollowedInPlaceOfTheOldOne) {
    Launch("{}");
    // The old record is kept alive so that it can be changed below, after the swap. That last
    // change must add nothing to Changes.
    const auto old = std::exchange(Storage.Record, std::make_shared<LocalizationStorageData>("es"));
    Storage.Replaced.Raise();
    Storage.Record->SetSelectedTwoLetterISOLanguageName("en");
    old->SetSelectedTwoLetterISOLanguageName("es");
    EXPECT_EQ(Changes, "English;Español;English;");
}

TEST_F(Localisation, AKeyGivenTwiceFailsTheTableAndThenKeysShowAsTheyAre) {
    WriteContent("text/es/second", "t.gold: Oro");
    EXPECT_THAT(ErrorOf([&] { Launch("{}"); }),
                HasSubstr("text/es/second.yaml:1: t.gold: given twice; it is also in text/es/sample.yaml"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Load failed: text/es"));
    EXPECT_FALSE(Manager->IsInitialized());
    EXPECT_EQ(LocalizationManager::GetString("t.gold", 5), "t.gold");
}

struct Signpost : Asset {
    void Describe(Fields& fields) override { fields("keys", Keys); }
    std::vector<LocalizationKey> Keys;
};

TEST_F(Localisation, ValidationNamesAKeyWithoutAnEnglishText) {
    // The type has to be known before content that names it is read.
    Types::Add<Signpost>();
    WriteContent("signpost", "{type: Signpost, keys: [t.english, t.typo]}");
    EXPECT_THAT(Content::Validate(), testing::ElementsAre("signpost.yaml:1: keys: there is no English text t.typo"));
}

// Which arguments a text shows. Throws on a malformed placeholder.
std::set<int> ArgumentsOf(const LocalizationMap& map, const std::string& key) {
    struct Probe {
        // The formatter calls this for each placeholder that it fills, so the index lands in the
        // set and the text made is of no interest. For "{0:N1} gold" the set is {0}.
        std::string ToString(std::string_view) const { return Used->insert(Index), ""; }
        std::set<int>* Used;
        int Index;
    };
    std::set<int> used;
    std::vector<FormatArg> probes;
    // Covers placeholders {0} to {9}.
    for (int index = 0; index < 10; ++index)
        probes.emplace_back(Probe{&used, index});
    map.GetString(key, probes);
    return used;
}

using AllTexts = AppTest;

TEST_F(AllTexts, EverySpanishTextHasAnEnglishOneWithTheSamePlaceholders) {
    const LocalizationMap &english = LocalizationMap::Load("en"), &spanish = LocalizationMap::Load("es");
    // Goes by the Spanish keys, so an English text not yet translated passes. Sets are compared,
    // so a translation may reorder or repeat its placeholders. The inner check sits inside the
    // outer one so that a malformed text fails under its own key and the loop goes on.
    for (const std::string& key : spanish.GetAllKeys())
        EXPECT_NO_THROW(EXPECT_EQ(ArgumentsOf(spanish, key), ArgumentsOf(english, key)) << key) << key;
}

} // namespace
} // namespace dravelund
