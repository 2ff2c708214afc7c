/*
 * Tests how the game writes, reads and recovers its save, both through the running game and
 * through JsonSaver and JsonLoader called directly. Most tests start from the save that the
 * fixture's first launch wrote, change it through the wallet or replace the files during a
 * relaunch, and then compare the logged errors, the files on disk and the state in memory. The
 * files share one data folder: data.sav is the current save, data.sav.prev the generation before
 * it, data.sav.bad what was set aside, and data.sav.tmp a write in progress. A save is a four-byte
 * count, low byte first, followed by that many bytes of JSON. Requests reach the disk as time
 * runs, so a test must call RunSeconds between two changes to get two generations.
 */
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_file.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/bound_socket.h"
#include "support/file_size_limit.h"
#include "support/storage_test.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dravelund {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The game has already been launched once when a test body begins, so data.sav exists and can be
// read on the first line.
class SaveFile : public StorageTest {
protected:
    // A file that cannot be read gives the word absent, so a comparison with expected bytes fails
    // with a readable message instead of throwing.
    std::string Bytes(std::string_view name = "data.sav") const {
        return platform::ReadFile(Data / name).value_or("absent");
    }
    // The write happens inside the Relaunch callback, after the old game's last save and before
    // the new game loads. Written earlier, the bytes could be replaced by the save made at quit.
    void LaunchWith(std::string_view bytes) {
        Relaunch([&] { Data.Write("data.sav", bytes); });
    }
    // Reads the file on disk apart from the running game, which shows what was really written
    // rather than what is in memory. A refused file gives an empty optional and also logs an
    // error, which a test has to take before it counts the next ones.
    std::optional<StorageData> Load() const {
        std::optional<StorageData> record;
        JsonLoader(Data / "data.sav").TryLoad(record);
        return record;
    }
};

// The pieces join into one line with no break between them, and the order of members matters
// because the comparison is byte for byte. The xx marks the language, which is filled in by the
// test. A new or renamed member in the record has to be entered here at the place where the saver
// writes it.
constexpr std::string_view NewSave =
    R"({"SaveId":0,"SaveTime":"0001-01-01T00:00:00","SaveMethodVersion":3,"SaveToCloud":false,)"
    R"("ApplicationPreferences":{"PlayMusic":true,"PlaySfx":true,"PlayVibration":true,"ShowDamageNumbers":true,)"
    R"("ShowCorpses":true,"JoystickCanFollowPointer":false,"PostProcessing":true},)"
    R"("Wallet":{"Gold":0,"Keys":0,"MindDust":0},)"
    R"("UserData":{"SessionsCount":0,"GamesStarted":0,"GameCompleted":0,"GamesFinished":0,"LoseStreak":0,)"
    R"("InGameTime":"00:00:00","TutorialProgressionData":{"DidFinishTutorialGame":false,)"
    R"("AchievementsMenuUnlocked":false,"ShopMenuUnlocked":false,"RouletteUnlocked":false,)"
    R"("DailyRewardsUnlocked":false,"HeroesUnlocked":false,"GameEventsUnlocked":false,"MindUnlocked":false,)"
    R"("DidUnlockAllFeatures":false,"WelcomeFeatureReceived":false,"AchievementsFeatureReceived":false,)"
    R"("ShopFeatureReceived":false,"GameEventsFeatureReceived":false,"DidScrollHeroes":false,"DidScrollSkins":false,)"
    R"("DidOpenAmbitions":false,"DidOpenRecipes":false,"DidAssignThought":false,"DidShowJoinCommunityMessage":false,)"
    R"("DidShowMusicMessage":false},"RewardStockpileData":{"Stockpiled":0,"PreviousGainTime":"2027-01-04T10:00:00Z",)"
    R"("StockpileGainLevel":1,"StockpileCapacityLevel":1},"LocalizationData":{"SelectedTwoLetterISOLanguageName":"xx"},)"
    R"("DescentModeData":{"UnlockedWorldLevelIdx":0,"SelectedWorldLevelIdx":0,"LastSeenUnlockSequenceIdx":0,)"
    R"("DescendWorldDataMap":{}},"DailyRewardData":{"LastClaimedRewardIdx":-1,"TotalDaysClaimed":0,)"
    R"("NextRewardUnlockTime":"0001-01-01T00:00:00","DidClaimFreeShopReward":false,"LastClaimedAdRewardIdx":-1,)"
    R"("NextAdRewardTime":"0001-01-01T00:00:00"},"IapStorageData":{"PurchasedCurrencies":{},"BoughtBooks":{},)"
    R"("BoughtDiaries":[],"DidBuyMegaBook":false,"DidBuyDisableAds":false,"DidBuyMidas":false,)"
    R"("DidBuyNewPlayerCombo":false,"MidasAdditionalValue":0,"NewPlayerComboEndTime":"0001-01-01T00:00:00",)"
    R"("NextOfferShowTime":"0001-01-01T00:00:00","OfferShowCounter":0}},"ChestData":{"IsUnlocked":false},)"
    R"("StatUpgradeLevels":{"UpgradeNum":0,"UpgradeNumByCharacter":{},"CompensationReceived":false,)"
    R"("MaxHealthLevel":0,"CooldownLevel":0,"CriticalChanceLevel":0,"ExperienceGainLevel":0,"ForceLevel":0,)"
    R"("PickUpRangeLevel":0,"ProjectileCountLevel":0,"RegenerationLevel":0,"MovementSpeedLevel":0,)"
    R"("VampirismLevel":0,"CoinGainLevel":0,"AdditionalAbilitiesLevel":0},)"
    R"("RateData":{"LastShowTime":"0001-01-01T00:00:00","RateUsPopupShowed":false,"IsAppRated":false,"AppRate":0,)"
    R"("ImpressionsCount":0},"HeroesData":{"SelectedHeroId":null,"Heroes":{}},)"
    R"("PurchasableUpgradesData":{"SecondDashCharge":false,"DashCooldownReduction":false,)"
    R"("AdditionalLevelUpOption":false,"ExtraLife":false},)"
    R"("AchievementsData":{"KillAnyEnemyAchievementStorageData":{"KilledEnemiesCount":0,"Parts":{}},)"
    R"("KillEnemyAchievementsStorageData":{},"CompleteStageAchievementsStorageData":{},)"
    R"("HeroLevelAchievementsStorageData":{},"KillAllEnemiesAchievementStorageData":{"KilledEnemyDictionary":{},)"
    R"("IsRewardReceived":false,"Progress":0},"AbilityLevelAchievementsStorageData":{},)"
    R"("UpgradeAllAbilitiesAchievementStorageData":{"UpgradeDictionary":{},"IsRewardReceived":false,"Progress":0},)"
    R"("MetaUpgradeAchievementStorageData":{"Parts":{}}},"FoundArtefactsData":{"FoundArtefacts":[]},)"
    R"("FoundDiseaseData":{"FoundDiseases":[]},"FoundEnemiesData":{"FoundEnemies":[]},)"
    R"("MusicStorageData":{"FoundTrackIds":[]},"RouletteStorageData":{"Rewards":{}},)"
    R"("PlayWithSoundStorageData":{"IsShowed":false},"DiseaseStorageData":{"GameResultGiven":false,"GameResult":0,)"
    R"("StartGameTime":"0001-01-01T00:00:00","ActiveDisease":null,"GivenDiseasesAmount":0},)"
    R"("ScenarioData":{"ScenarioId":null},"AdStorageData":{"RewardSuccessful":0},)"
    R"("MindStorageData":{"HeroIdToMind":{},"Books":[],"OwnedBooks":[],)"
    R"("UnlockedSlots":[false,false,false,false,false,false]},"GameEventsStorageData":{"InfinityGameEventStorageData":)"
    R"({"PlayerHighScoreTime":0.0,"PlayerHighScoreKillCount":0,"EnergyAmount":1,)"
    R"("NextAddEnergyTime":"0001-01-01T00:00:00"}}})";

TEST_F(SaveFile, TheFirstLaunchWritesExactlyTheseBytes) {
    std::string expected(NewSave);
    // The language comes from a freshly made record, so the test does not depend on the language
    // of the machine it runs on.
    expected.replace(expected.find("xx"), 2, LocalizationStorageData().SelectedTwoLetterISOLanguageName());
    EXPECT_EQ(Bytes(), SaveFileOf(expected));
}

TEST_F(SaveFile, PlayedValuesAreWrittenInTheirFormsAndReadBack) {
    StorageData record;
    // A tick is 100 nanoseconds: 1,250,000 ticks are 0.125 seconds, written as .125 with a Z
    // because the kind is Utc.
    record.SaveTime = DateTime::Of(2027, 3, 9, DateTimeKind::Utc) + TimeSpan{1'250'000};
    // A local time is written with its offset from UTC. The expected +01:00 needs the tests to run
    // in a zone that is one hour ahead on this date.
    record.RateData.LastShowTime = DateTime::Of(2027, 3, 9, DateTimeKind::Local);
    // 26.5 hours are one day, two hours and thirty minutes, and 5,000,000 ticks are half a second,
    // so the text is 1.02:30:00.5000000 with the days before the first dot.
    record.UserData.InGameTime = TimeSpan::FromHours(26.5) + TimeSpan{5'000'000};
    // Key 2 is put in before key 0 and is expected first in the file: the map keeps the order of
    // insertion and does not sort its keys.
    record.UserData.DescentModeData.DescendWorldDataMap = {{2, {}}, {0, {7, {{"haste", 1}}}}};
    record.ScenarioData.ScenarioId = "ñ€\"a";
    record.HeroesData.Heroes["blot"];
    record.MindStorageData.Books = {{"copy", "red", 1, 2}};
    HeroMindStorageData& mind = *record.MindStorageData.HeroIdToMind["blot"];
    // The nearest float to 0.1 is slightly larger, yet the file must say 0.1 and not the longer
    // digits that a conversion to double would show.
    mind.HeroAmbitions.Experience = 0.1f;
    mind.HeroAmbitions.UnlockedNarrative.resize(1);
    // Slots count from zero, so this fills the second of six and the others are written as null.
    // The colours are flags that combine to 9, and the whole energy 3 is written as 3.0 because
    // the member is a float.
    mind.SetSlot(1, ThoughtStorageData{.Color = ThoughtColor::Red | ThoughtColor::Blue,
                                       .Type = ThoughtType::SuperIdea,
                                       .CurrentEnergy = 3});
    const JsonSaver saver(Data / "data.sav");
    saver.Save(record);

    const std::string bytes = Bytes();
    for (const std::string_view part :
         {R"("SaveTime":"2027-03-09T00:00:00.125Z")", R"("LastShowTime":"2027-03-09T00:00:00+01:00")",
          R"("InGameTime":"1.02:30:00.5000000")",
          R"({"2":{"HeatHighScore":0,"HeatToLevelMap":{}},"0":{"HeatHighScore":7,"HeatToLevelMap":{"haste":1}}})",
          R"("ScenarioId":"??\"a")", R"("SkinCollectionData":{"AvailableSkins":[],"SelectedSkinId":null})",
          R"([{"BookInstanceId":"copy","BookDataId":"red","BookNarrativeIdx":1,"BookNarrativeQuoteIdx":2}])",
          R"("Experience":0.1,)",
          R"([{"Map":{"Thought":{"Map":{"Common":{"Map":{"Red":0,"Green":0,"Blue":0,"Yellow":0},"MaxIdxMap":null},)",
          R"("Slots":[null,{"Id":null,"Color":9,"Type":2,"Rarity":0,"ExperienceGain":0.0,"CurrentEnergy":3.0,)",
          R"("Modifiers":[]},null,null,null,null])"})
        EXPECT_THAT(bytes, HasSubstr(part));

    // Reading the file and writing it again must give the same bytes. The lost characters do not
    // disturb this, since the question marks are plain ASCII by then.
    saver.Save(Load());
    EXPECT_EQ(Bytes(), bytes);
}

TEST_F(SaveFile, InTextFormARecordIsItsJsonAsItStandsAndReadsBack) {
    StorageData record;
    record.SaveMethodVersion = StorageData::CurrentVersion;
    record.Wallet.Gold = 12;
    record.ScenarioData.ScenarioId = "ñ€\"a";
    // The false selects the text form for the saver, and the loader below must be given the same
    // flag, because a file in this form has no count to check.
    JsonSaver(Data / "record.json", false).Save(record);

    const std::string text = Bytes("record.json");
    EXPECT_EQ(text, SaveRecordJson(record)) << "no count before it";
    EXPECT_THAT(text, HasSubstr(R"("ScenarioId":"ñ€\"a")")) << "every character as it stands";
    std::optional<StorageData> read;
    ASSERT_TRUE(JsonLoader(Data / "record.json", false).TryLoad(read));
    // Unlike the counted form, where the same id turns into question marks, the text form brings
    // back each character.
    EXPECT_EQ(read.value().ScenarioData.ScenarioId, "ñ€\"a");
    EXPECT_EQ(read.value().Wallet.Gold, 12);
}

TEST_F(SaveFile, AnOddFloatDoesNotCostThePlayerTheSave) {
    // The last two are finite: 1e30 is very large, and 1e-42 lies below the smallest normal float.
    // A bare NaN in the file is refused on load, as a later test shows, so the saver has to write
    // such values in some form that the loader accepts. The test asks that the record loads, not
    // which number comes back.
    for (const float odd : {NAN, INFINITY, -INFINITY, 1e30f, 1e-42f}) {
        StorageData record;
        record.GameEventsStorageData.InfinityGameEventStorageData.PlayerHighScoreTime = odd;
        JsonSaver(Data / "data.sav").Save(record);
        EXPECT_TRUE(Load()) << odd;
    }
}

TEST_F(SaveFile, WhatIsMissingOrNullKeepsItsDefaultAndTheUnknownIsIgnored) {
    // SaveMethodVersion must be present even here, since a record without it is refused. The line
    // breaks inside the raw string also reach the file, and the loader takes them as ordinary JSON
    // white space.
    LaunchWith(
        SaveFileOf(R"({"SaveMethodVersion":3,"Future":[1],"Wallet":{"Gold":5},"UserData":{"DailyRewardData":null},
        "HeroesData":{"Heroes":{"blot":null}},"AchievementsData":null,"DiseaseStorageData":{"ActiveDisease":{"blot":null}},
        "MindStorageData":{"UnlockedSlots":[true,false,false,true],"Books":[null],"OwnedBooks":null,
        "HeroIdToMind":{"blot":null,"orphan":{"Inventory":[null],"Slots":null}}}})"));
    StorageData& record = Storage().GetStorageData();
    EXPECT_EQ(record.Wallet.Gold, 5);
    EXPECT_EQ(record.UserData.DailyRewardData.LastClaimedAdRewardIdx, -1);
    // A hero stored as null is still an owned entry: it becomes a default hero whose skin id is
    // made from its key, blot giving blot_default.
    EXPECT_EQ(record.HeroesData.Heroes.At("blot").SkinCollectionData.SelectedSkinId, "blot_default");

    MindStorageData& minds = record.MindStorageData;
    // A list that is shorter than usual is kept at its length and not filled up to six, so
    // IsSlotUnlocked has to answer false for index 5, which lies past the four entries.
    EXPECT_THAT(minds.UnlockedSlots, ElementsAre(true, false, false, true));
    EXPECT_FALSE(minds.IsSlotUnlocked(5));
    // A null inside a list is dropped, so a list holding one null reads as empty. A null in a map
    // keeps its key and gets a default value, here a mind with six slots.
    EXPECT_TRUE(minds.Books.empty());
    EXPECT_EQ(minds.HeroIdToMind.At("blot")->Slots.size(), 6u);
    HeroMindStorageData& orphan = *minds.HeroIdToMind.At("orphan");
    EXPECT_TRUE(orphan.Inventory.empty());
    // With its slots given as null, the mind must still let slot 5 be read as empty and then be
    // filled.
    EXPECT_FALSE(orphan.ThoughtInSlot(5));
    orphan.SetSlot(5, ThoughtStorageData());
    EXPECT_TRUE(orphan.ThoughtInSlot(5));
}

TEST_F(SaveFile, OneCutAtAnyLengthIsRefusedWithAReason) {
    const std::string whole = Bytes();
    // The loop stops one short of the full size, because the whole file is valid. At length 10 the
    // first cut keeps the count and 6 bytes of JSON under a count that is too high, and the second
    // puts the right count before those same 6 bytes, so the JSON itself must be found incomplete.
    // The min keeps the subtraction from wrapping below zero for lengths under 4, where the second
    // cut is an empty record.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // As a crash would cut it, and then with a count that agrees.
        for (const std::string& cut :
             {whole.substr(0, length), SaveFileOf(whole.substr(4, length - std::min<std::size_t>(length, 4)))}) {
            Data.Write("data.sav", cut);
            // These are asserts so that a failure ends the test at the first bad length instead of
            // repeating it for thousands. Taking the errors each time keeps the next count at one.
            ASSERT_FALSE(Load()) << length;
            ASSERT_EQ(TakeErrors().size(), 1u) << length;
        }
    }
}

TEST_F(SaveFile, ADamagedOneIsExplainedAndKeptAside) {
    // The fixed seed gives the same noise on each run. The expected messages rely on that, since
    // the first four bytes of the noise are read as a count.
    RandomGenerator random(7);
    std::string noise(4000, 0);
    std::ranges::generate(noise, [&] { return static_cast<char>(random.Bits()); });
    // The texts pin down which check refuses the file. A cut at 104 bytes leaves 100 after the
    // count. The count is signed, so ff ff ff 7f reads as 2147483647 and four ff bytes as -1. The
    // long row of brackets has a matching count and must be stopped by a depth limit, not by
    // running out of stack.
    const std::pair<std::string, std::string> cases[] = {
        {"", "only 0 bytes"},
        {Bytes().substr(0, 104), "and holds 100"},
        {noise, "announces"},
        {SaveFileOf(noise), "Malformed JSON"},
        {"\xff\xff\xff\x7f{}", "announces 2147483647 bytes"},
        {"\xff\xff\xff\xff{}", "announces -1 bytes"},
        {SaveFileOf(std::string(100'000, '[')), "nested too deeply"},
        {SaveFileOf("[]"), "expected named fields"},
        {SaveFileOf(R"({"Wallet":{"Gold":"much"}})"), "Gold: expected a whole number"},
        {SaveFileOf(R"({"Wallet":{"Gold":99999999999}})"), "Gold: 99999999999 is out of range"},
        {SaveFileOf(R"({"SaveTime":"2027-13-45T00:00:00"})"), "SaveTime: expected a date"},
        {SaveFileOf(R"({"FoundEnemiesData":{"FoundEnemies":{}}})"), "FoundEnemies: expected a list"}};
    // Each round damages the save that the round before it left. One error is expected, the
    // damaged bytes go to data.sav.bad unchanged, and the launch itself writes a readable save in
    // their place.
    for (const auto& [bytes, reason] : cases) {
        LaunchWith(bytes);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("[JsonLoader:ERROR]"), HasSubstr(reason))));
        EXPECT_EQ(Bytes("data.sav.bad"), bytes);
        EXPECT_EQ(Load().value().SaveMethodVersion, 3);
    }
    // Ten more damaged files came after case 1, and it is still there under its number: the newest
    // takes the plain .bad name without overwriting what was set aside before.
    EXPECT_EQ(Bytes("data.sav.bad.2"), cases[1].first) << "nor is an earlier one lost";
}

TEST_F(SaveFile, ADamagedSaveGivesBackTheEarlierGeneration) {
    // The two waits make two generations: data.sav holds 20,000 gold and one key, and
    // data.sav.prev holds the same gold and no key. The key count later tells which of the two was
    // loaded.
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    Storage().Wallet().Add(CurrencyEnum::Key, 1);
    RunSeconds(0.2);
    const std::string veteran = Bytes();
    // The result still carries the old count in its first four bytes, so callers cut those off and
    // let SaveFileOf count again where the length has changed. If the searched text is missing,
    // replace throws and the test fails rather than testing an undamaged file.
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string bytes = veteran;
        return bytes.replace(bytes.find(from), from.size(), to);
    };
    std::string flipped = veteran;
    // Bytes 0 to 3 are the count and byte 4 is the opening brace, so byte 5 is the quote of the
    // first name: 0x22 becomes 0x02. The length still agrees with the count, and just the JSON
    // check can notice it.
    flipped[5] ^= 0x20;
    // The damages are spread over the checks: the count, the JSON grammar, the type of a value,
    // the range of a number and the names of members. 2147483648 is one more than a signed 32-bit
    // number can hold.
    const std::string damages[] = {
        veteran.substr(0, veteran.size() / 2),
        flipped,
        SaveFileOf(changed(R"("Gold":20000)", R"("Gold":"lots")").substr(4)),
        SaveFileOf(changed(R"("PlayerHighScoreTime":0.0)", R"("PlayerHighScoreTime":NaN)").substr(4)),
        SaveFileOf(changed(R"("Gold":20000)", R"("Gold":2147483648)").substr(4)),
        "\xff\xff\xff\x7f" + veteran.substr(4),
        // A member's name with one bit flipped would read as an unknown member, and the gold as its default.
        SaveFileOf(changed(R"("Gold":)", R"("Gole":)").substr(4)),
    };
    // The rounds share one folder, so recovering from the earlier generation must leave a good
    // copy for the next round and must not let the damaged file take its place.
    for (const std::string& damaged : damages) {
        LaunchWith(damaged);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[JsonLoader:ERROR]")));
        EXPECT_EQ(Bytes("data.sav.bad"), damaged);
        EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000) << damaged.substr(0, 40);
        EXPECT_EQ(Storage().GetStorageData().Wallet.Keys, 0) << "the generation before the last";
    }

    // Once saved, the recovered state has to be in data.sav itself: Load reads that file alone and
    // does not fall back to an earlier one.
    Storage().SaveAll();
    Relaunch();
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000);
    EXPECT_EQ(Load().value().Wallet.Gold, 20'000);

    // Two files are damaged and a possible third generation is removed, so there is nothing left
    // to fall back on. Each damaged file gives its own error and is set aside under its own name.
    Relaunch([&] {
        Data.Write("data.sav", damages[0]);
        Data.Write("data.sav.prev", damages[1]);
        std::filesystem::remove(Data / "data.sav.prev.2");
    });
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Bytes("data.sav.prev.bad"), damages[1]);
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 0) << "a new save begins when no copy is readable";
}

TEST_F(SaveFile, ARecordThatIsNotAsTheGameWritesItIsDamageToo) {
    // The current save ends up with 20,001 gold and the earlier generation with 20,000, so the
    // amount after a launch shows which file was taken.
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    Storage().Wallet().Add(CurrencyEnum::Gold, 1);
    RunSeconds(0.2);
    const std::string veteran = Bytes();
    const std::string json = veteran.substr(4);
    // This works on the JSON without its count and counts again afterwards, so a case is refused
    // for its content and not for a wrong length.
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string text = json;
        return SaveFileOf(text.replace(text.find(from), from.size(), to));
    };
    const std::pair<std::string, std::string> cases[] = {
        {changed(R"("Gold")", "\"G\xefld\""), "Wallet.G?ld: a name holds a byte"},
        {changed(R"("Keys")", "\"K\xc3\xa9ys\""), "Wallet.K??ys: a name holds a byte"},
        {changed(R"("Gold")", R"("Go\u0001d")"), "a name holds a byte"},
        {changed(R"("DidScrollHeroes")", R"("DidScroll?eroes")"), "TutorialProgressionData.DidScroll?eroes"},
        {veteran + "x", "announces " + std::to_string(json.size()) + " bytes and holds 1 more"},
        {veteran + veteran, "holds " + std::to_string(veteran.size()) + " more"},
        {SaveFileOf("{}"), "no SaveMethodVersion"},
        {SaveFileOf(R"({"foo":1})"), "no SaveMethodVersion"},
        {SaveFileOf(R"({"Wallet":{"Gold":20001}})"), "no SaveMethodVersion"},
        {SaveFileOf(R"({"Saved":)" + json + "}"), "no SaveMethodVersion"},
        {changed(R"("Gold":20001,)", ""), "Wallet lacks Gold, which the last good copy holds"},
        {changed(R"("ChestData":{"IsUnlocked":false},)", ""), "StorageData lacks ChestData"},
        {changed(R"("Wallet":{"Gold":20001,"Keys":0,"MindDust":0})", R"("Wallet":null)"), "Wallet lacks Gold"},
        {SaveFileOf(R"({"SaveMethodVersion":3})"), "lacks SaveId"},
        // The game writes each name once: a reader would take one of the two values and lose the other.
        {changed(R"("Gold":20001)", R"("Gold":4321,"Gold":1)"), "Wallet.Gold: the name is written twice"},
        {changed(R"("SaveToCloud":false)", R"("SaveToCloud":false,"SaveToCloud":false)"), "SaveToCloud: the name"},
        {changed(R"("DidScrollHeroes":false)", R"("DidScrollHeroes":false,"DidScrollHeroes":true)"),
         "UserData.TutorialProgressionData.DidScrollHeroes: the name is written twice"},
        {changed(R"("UpgradeNumByCharacter":{})", R"("UpgradeNumByCharacter":{"blot":4,"blot":0})"),
         "StatUpgradeLevels.UpgradeNumByCharacter.blot: the name is written twice"},
        {changed(R"("Keys":0)", R"("Keys":0,"Crystals":7,"Crystals":0)"), "Wallet.Crystals: the name is written twice"},
    };
    for (const auto& [bytes, reason] : cases) {
        LaunchWith(bytes);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("[JsonLoader:ERROR]"), HasSubstr(reason))));
        EXPECT_EQ(Bytes("data.sav.bad"), bytes);
        EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000) << reason;
    }
}

TEST_F(SaveFile, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsWrittenOverIt) {
    // As above, two generations are needed. The earlier one is kept in a variable to prove later
    // that not a byte of it changed.
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    Storage().Wallet().Add(CurrencyEnum::Gold, 1);
    RunSeconds(0.2);
    const std::string earlier = Bytes("data.sav.prev");
    // The link points to its own name, so following it never ends and the system reports a loop.
    // Neither case says anything about the content, which is why the file must not be treated as
    // damage.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { std::filesystem::create_directory(Data / "data.sav"); }, "Is a directory"},
        {[&] { std::filesystem::create_symlink("data.sav", Data / "data.sav"); }, "Too many levels of symbolic links"},
    };
    for (const auto& [plant, reason] : cases) {
        Relaunch([&] {
            // This also clears what the case before planted: remove deletes an empty directory,
            // and for a link it deletes the link itself.
            std::filesystem::remove(Data / "data.sav");
            plant();
        });
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("[JsonLoader:ERROR]"), HasSubstr(reason))));
        EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000) << "the game runs on the earlier generation";
        Storage().Wallet().Add(CurrencyEnum::Gold, 5);
        // Six seconds leave time for a refused write to be tried again, so the checks below cover
        // the retries and the save at quit as well.
        RunSeconds(6);
        Relaunch();
        // The second launch meets the same obstacle and reports it again. Those errors are dropped
        // here so that they are not counted in the next case.
        TakeErrors();
        // symlink_status looks at the link itself. Plain status would follow the loop and fail.
        const auto left = std::filesystem::symlink_status(Data / "data.sav");
        EXPECT_TRUE(std::filesystem::exists(left) && !std::filesystem::is_regular_file(left)) << reason;
        EXPECT_EQ(Bytes("data.sav.prev"), earlier);
        EXPECT_FALSE(std::filesystem::exists(Data / "data.sav.bad"));
    }
}

TEST_F(SaveFile, AFifoADeviceOrASocketAtTheSaveIsMovedAsideUnopenedAndPlayIsSavedAgain) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    Storage().Wallet().Add(CurrencyEnum::Gold, 1);
    RunSeconds(0.2);
    const std::filesystem::path save = Data / "data.sav", aside = Data / "data.sav.bad";
    // Reading these like a file would go wrong in different ways: opening a FIFO waits for a
    // writer, and /dev/zero has no end. The last text is the system's message for ENXIO, which
    // Linux gives when a socket is opened as a file.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { mkfifo(save.c_str(), 0600); }, "which is a FIFO"},
        {[&] { std::filesystem::create_symlink("/dev/zero", save); }, "which is a device"},
        {[&] { BindSocket(save); }, "No such device or address"},
    };
    for (const auto& [plant, reason] : cases) {
        Relaunch([&] {
            std::filesystem::remove(save);
            // The old set-aside file is removed too, so that what is found under that name at the
            // end belongs to this case.
            std::filesystem::remove(aside);
            plant();
        });
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("[JsonLoader:ERROR]"), HasSubstr(reason))));
        EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("is moved aside as " + aside.string())));
        EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000) << "the game runs on the earlier generation";
        Storage().Wallet().Add(CurrencyEnum::Gold, 5);
        RunSeconds(0.2);
        Relaunch();
        // Here, unlike with a directory, the way is free after the move and the 5 gold are saved.
        // The next round expects 20,000 again, so this save must leave a generation with that
        // amount behind it.
        EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'005) << reason;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(save)));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << "kept as it stood";
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(aside)));
    }
}

TEST_F(SaveFile, ALaterVersionsMembersAreKeptWhereTheyStoodThroughEveryWrite) {
    // As a later version writes it: members of its own first, at the top, in a record, in a map's and a list's.
    std::string json = Bytes().substr(4);
    const auto insert = [&](std::string_view after, std::string_view member) {
        // The text goes in right after the first match, so each searched piece must first occur at
        // the intended place.
        json.insert(json.find(after) + after.size(), member);
    };
    // The 21 characters are the quoted name, the colon and the one digit.
    json.replace(json.find(R"("SaveMethodVersion":3)"), 21, R"("SaveMethodVersion":4)");
    insert("{", R"("First":0,)");
    insert(R"("SaveToCloud":false,)", R"("FutureMember":{"Deep":[1,{"a":null}]},)");
    insert(R"("Gold":0)", R"(,"Crystals":7)");
    insert(R"("DescendWorldDataMap":{)", R"("2":{"HeatHighScore":5,"Later":"x","HeatToLevelMap":{}})");
    insert(R"("Books":[)",
           R"({"BookInstanceId":"copy","BookDataId":"red","BookNarrativeIdx":1,"BookNarrativeQuoteIdx":2,"Later":1})");
    LaunchWith(SaveFileOf(json));
    // Three rounds show that unknown members survive being read from a file the game itself has
    // rewritten. By then the earlier generation has been written by this game too.
    for (int launch = 0; launch < 3; ++launch) {
        Storage().Wallet().Add(CurrencyEnum::Gold, 5);
        // Indexing creates the missing entry for world 0. It is expected after world 2, whose
        // unknown member must not move or be lost when the map grows.
        Storage().GetStorageData().UserData.DescentModeData.DescendWorldDataMap[0];
        RunSeconds(0.2);
        Relaunch();
    }
    EXPECT_EQ(Storage().GetStorageData().SaveMethodVersion, 4) << "the record keeps the version it came with";
    for (const std::string_view file : {"data.sav", "data.sav.prev"}) {
        const std::string written = Bytes(file);
        // The wallet is checked in two pieces that leave out the amount of gold, so one list
        // serves both files.
        for (
            const std::string_view part :
            {R"({"First":0,"SaveId":)", R"("SaveMethodVersion":4,)",
             R"("SaveToCloud":false,"FutureMember":{"Deep":[1,{"a":null}]},"ApplicationPreferences")",
             R"("Wallet":{"Gold":)", R"(,"Crystals":7,"Keys":0,)",
             R"({"2":{"HeatHighScore":5,"Later":"x","HeatToLevelMap":{}},"0":{"HeatHighScore":0,"HeatToLevelMap":{}}})",
             R"("BookNarrativeQuoteIdx":2,"Later":1}])"})
            EXPECT_THAT(written, HasSubstr(part)) << file;
    }
    EXPECT_EQ(Load().value().Wallet.Gold, 15);
}

TEST_F(SaveFile, AFileFarLargerThanAnySaveIsDamageAndIsNotReadWhole) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    Storage().Wallet().Add(CurrencyEnum::Gold, 1);
    RunSeconds(0.2);
    // The save as it is, and then a sparse tail that takes no room on the disk.
    Relaunch([&] { std::filesystem::resize_file(Data / "data.sav", platform::LargestReadFile + 1); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("File too large")));
    // The size is unchanged, so the file was moved aside as it stood and not copied in part. Its
    // leading bytes are a complete record with 20,001 gold, which the launch must not use.
    EXPECT_EQ(std::filesystem::file_size(Data / "data.sav.bad"), platform::LargestReadFile + 1);
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000) << "the earlier generation, not the long file";
}

TEST_F(SaveFile, AFullDiskLosesNothingThatALaterWriteCanKeep) {
    const std::string old = Bytes();
    // A limit of 16 bytes on file size makes each write of a save fail, as a full disk would.
    // Resetting the optional lifts it.
    std::optional<FileSizeLimit> full(std::in_place, 16);
    Storage().Wallet().Add(CurrencyEnum::Gold, 5);
    RunSeconds(6);
    // Each try fails at the earlier generation and then at the save itself.
    EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("[JsonSaver:ERROR]")), SizeIs(4))) << "tried again";
    EXPECT_EQ(Bytes(), old);
    full.reset();
    // The two tries in six seconds show that a failed write is repeated by itself, and the next
    // one must come within these five.
    RunSeconds(5);
    EXPECT_EQ(Load().value().Wallet.Gold, 5) << "once there is room, with no new request";

    full.emplace(16);
    Storage().Wallet().Add(CurrencyEnum::Gold, 2);
    RunSeconds(0.2);
    full.reset();
    // The failed 2 gold travel with the request for the key, because a save writes the whole
    // record: 5 and 2 make 7.
    Storage().Wallet().Add(CurrencyEnum::Key, 1);
    RunSeconds(0.2);
    EXPECT_EQ(Load().value().Wallet.Gold, 7) << "at the next request";

    full.emplace(16);
    Storage().Wallet().Add(CurrencyEnum::Gold, 3);
    RunSeconds(0.2);
    full.reset();
    Relaunch();
    EXPECT_EQ(Load().value().Wallet.Gold, 10) << "at quit";

    // The limit is set last in the callback, so it does not touch the old game's save at quit but
    // does hit the first write of the new launch. It is lifted after the launch, and a later retry
    // creates the file.
    Relaunch([&] {
        std::filesystem::remove(Data / "data.sav");
        std::filesystem::remove(Data / "data.sav.prev");
        full.emplace(16);
    });
    full.reset();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("[JsonSaver:ERROR]"))) << "a first launch goes on without its file";
    EXPECT_EQ(Bytes(), "absent");
    RunSeconds(6);
    EXPECT_EQ(Load().value().SaveMethodVersion, 3);
}

TEST_F(SaveFile, AProcessKilledWhileWritingLeavesTheOldSave) {
    const std::string old = Bytes();
    // The limits stop the write before the first byte, inside the count, right after it, in the
    // middle, and one byte short of the old save's size.
    for (const rlim_t written : std::vector<rlim_t>{0, 2, 4, old.size() / 2, old.size() - 1}) {
        const pid_t child = fork();
        // The limit and the handler are set in the child, so the test process keeps its own.
        // SIGKILL cannot be caught, so no cleanup code runs. _exit is reached if the save gets
        // through, and the parent then fails on WIFSIGNALED; it also skips the exit handlers
        // inherited from the test process.
        if (child == 0) {
            // The system signals the process that passes this limit.
            const rlimit limit{written, written};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            JsonSaver(Data / "data.sav").Save(StorageData{.SaveId = 100});
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The new bytes go to data.sav.tmp first, and data.sav is replaced once they are complete,
        // so a killed write leaves a short temporary file and the old save untouched.
        EXPECT_EQ(Bytes("data.sav.tmp").size(), written);
        EXPECT_EQ(Bytes(), old);
    }
    // The temporary file left by the last child must not hinder the next save. The id goes from 0
    // in the first save to 1, with no trace of the child's 100.
    Storage().SaveAll();
    Relaunch();
    EXPECT_EQ(Storage().GetSaveId(), 1);
}

} // namespace

} // namespace dravelund
