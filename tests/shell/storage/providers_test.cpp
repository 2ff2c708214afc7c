/*
 * Drives the storage providers through the storage service that the fixture opens, with a save or
 * game content written first where a case needs one. A test typically calls a provider, then
 * compares what it answers, what the log took and what the storage record holds as JSON. Where
 * saving itself is the question, the save counter is read before and after the game has run for a
 * moment, because a save asked for is not counted on the spot. Relaunching closes the save and
 * opens it again, so a value read afterwards has been through the file. Two tests build a provider
 * over a record of their own, which shows what it does apart from the open save.
 */
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/display.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "ledger/achievements/achievement_data.h"
#include "ledger/achievements/achievements_so.h"
#include "shell/storage/providers/achievements_provider.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/storage/providers/disease_storage_provider.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/mind_storage_provider.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_content.h"
#include "support/storage_test.h"

#include <functional>

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Providers : public StorageTest {
protected:
    // The members given, in a record that names its version as every save does.
    void LaunchWith(std::string_view json) {
        // The first character of the text is dropped and the version put in its place, so
        // `{"A":1}` becomes `{"SaveMethodVersion":3,"A":1}`. The text must therefore open with a
        // brace and hold at least one member, or a comma would be left before the closing brace.
        // The file is written inside the callback, after the old save has closed, so that closing
        // cannot overwrite it.
        Relaunch(
            [&] { Data.Write("data.sav", SaveFileOf(R"({"SaveMethodVersion":3,)" + std::string(json.substr(1)))); });
    }
    static HeroData& Hero(const std::string& id) { return *Content::Load<HeroData>("heroes/" + id + "/hero"); }
};

// Covers the selected hero that a save names against the heroes the game has. A choice that cannot
// stand falls back to "orphan" instead of failing the launch.
TEST_F(Providers, OnlyAnUnlockedHeroOfThePoolStaysSelected) {
    EXPECT_THAT(Storage().HeroesProvider().GetUnlockedHeroes(), IsEmpty());
    // The two queries do not mirror each other: an id without a record counts as unlocked here,
    // though the list of unlocked heroes is empty.
    EXPECT_TRUE(Storage().HeroesProvider().IsUnlocked("stranger"));

    // Four saved choices: "blot" is unlocked and stays, "hubris" has a record that does not unlock
    // it, "vareroz" has no record in this save, and "gone" is unlocked in the record but is no
    // hero of the game. The last three give "orphan".
    for (const auto [saved, selected] :
         {std::pair{"blot", "blot"}, {"hubris", "orphan"}, {"vareroz", "orphan"}, {"gone", "orphan"}}) {
        LaunchWith(std::string(R"({"HeroesData":{"SelectedHeroId":")") + saved +
                   R"(","Heroes":{"blot":{"IsUnlocked":true},"hubris":{},"gone":{"IsUnlocked":true}}}})");
        // The record of "gone" is in the save in all four rounds, so its error is due each time,
        // whichever hero is selected.
        EXPECT_THAT(TakeErrors(), ElementsAre("Default Skins Not Found: gone"));
        const HeroesProvider& heroes = Storage().HeroesProvider();
        EXPECT_EQ(heroes.SelectedHeroId(), selected);
        EXPECT_EQ(heroes.GetSelectedSkinId("gone"), "");
        // Being unlocked in the record is not enough, as "gone" is left out. Nor is being
        // selected: "orphan" may be the fallback and still is not listed.
        EXPECT_THAT(heroes.GetUnlockedHeroes(), ElementsAre("blot"));
    }
}

// The skin setters take no hero id and work on the selected hero, which is "orphan" in a fresh
// save.
TEST_F(Providers, ASkinIsOwnedOnceAndOnlyTheHerosOwnCanBeChosen) {
    HeroesProvider& heroes = Storage().HeroesProvider();
    heroes.SetUnlockedSkin("rime");
    heroes.SetUnlockedSkin("rime");
    EXPECT_THAT(heroes.GetHeroData("orphan")->SkinCollectionData.AvailableSkins, ElementsAre("rime"));
    // A skin of another hero is refused with an error, and the earlier choice stands.
    heroes.SetSelectedSkin("blot_default");
    EXPECT_THAT(TakeErrors(), ElementsAre("Hero dont have this skin: blot_default"));
    EXPECT_EQ(heroes.GetSelectedSkinId("orphan"), "orphan_default");
    // Another skin is chosen first so that going back to the default is a real change. With the
    // default still selected, the last check would pass even if the setter refused it.
    heroes.SetSelectedSkin("orphan_diary1");
    heroes.SetSelectedSkin("orphan_default");
    EXPECT_EQ(heroes.GetSelectedSkinId("orphan"), "orphan_default") << "the default is the hero's own too";
}

TEST_F(Providers, ASoulStatReadsItsLevelFromTheSaveAndMendsOneTooHigh) {
    // Level 1 is worth 4 and level 2 is worth 9, while level 0 stands for no upgrade and is worth
    // 0. The top level is 2, so setting 3 below throws.
    WriteContent("force", "{type: StatUpgradeData, stat: Force, maxLevel: 2, upgradeLevels: [4, 9]}");
    StatUpgradeData& force = *Content::Load<StatUpgradeData>("force");
    force.SetStorage(Storage());
    EXPECT_EQ(force.CurrentLevelValue(), 0);
    EXPECT_THROW(force.SetCurrentLevel(3), Error);
    EXPECT_THROW(Storage().StatUpgradeLevels().SetValueByEnum(StatEnum::Force, 0), Error);

    // Gives every stat its enum value plus one, so that the levels differ and a getter wired to
    // the wrong stat shows up. The plus one also keeps the first stat off 0, which the provider
    // refuses with an exception.
    for (const StatEnum stat : EnumValues<StatEnum>())
        Storage().StatUpgradeLevels().SetValueByEnum(stat, static_cast<int>(stat) + 1);
    using Levels = StatUpgradeLevelsProvider;
    // Pairs each stat with the named getter that must read the same level, as pointers to members
    // so that one loop can call them all.
    const std::vector<std::pair<StatEnum, int (Levels::*)() const>> reads{
        {StatEnum::Cooldown, &Levels::CooldownLevel},
        {StatEnum::CriticalHitChance, &Levels::CriticalChanceLevel},
        {StatEnum::ExperienceGain, &Levels::ExperienceGainLevel},
        {StatEnum::Force, &Levels::ForceLevel},
        {StatEnum::MaxHealth, &Levels::MaxHealthLevel},
        {StatEnum::PickUpRange, &Levels::PickUpRangeLevel},
        {StatEnum::ProjectileCount, &Levels::ProjectileCountLevel},
        {StatEnum::RegenerationModifier, &Levels::RegenerationLevel},
        {StatEnum::SpeedModifier, &Levels::MovementSpeedLevel},
        {StatEnum::VampirismModifier, &Levels::VampirismLevel},
        {StatEnum::CoinGain, &Levels::CoinGainLevel},
        {StatEnum::AdditionalAbilities, &Levels::AdditionalAbilitiesLevel}};
    // Has to run before the next read of the Force stat, because that read lowers a level above
    // the table and the Force row would then no longer match.
    for (const auto& [stat, read] : reads)
        EXPECT_EQ((Storage().StatUpgradeLevels().*read)(), static_cast<int>(stat) + 1);
    // Force was given 4, above its top level of 2. Reading it answers the value of level 2, which
    // is 9, and writes 2 back into the record.
    EXPECT_EQ(force.CurrentLevelValue(), 9);
    Storage().SaveAll();
    Relaunch();
    // Force is saved as 2, the mended level, between neighbours that kept what they were given: 3
    // for ExperienceGain and 5 for MaxHealth.
    EXPECT_THAT(
        ToJson(Storage().GetStorageData().StatUpgradeLevels),
        testing::EndsWith(
            R"("MaxHealthLevel":5,"CooldownLevel":1,"CriticalChanceLevel":2,"ExperienceGainLevel":3,"ForceLevel":2,)"
            R"("PickUpRangeLevel":6,"ProjectileCountLevel":7,"RegenerationLevel":8,"MovementSpeedLevel":9,)"
            R"("VampirismLevel":10,"CoinGainLevel":11,"AdditionalAbilitiesLevel":12})"));
}

// Separates the two ways to change a level. The provider only changes the record, while the stat
// also asks for a save when it sets a level or mends one.
TEST_F(Providers, ASoulStatsLevelSavesAsTheStatSetsOrMendsItButNotThroughTheProvider) {
    WriteContent("force", "{type: StatUpgradeData, stat: Force, maxLevel: 3, upgradeLevels: [4, 9, 15]}");
    StatUpgradeData& force = *Content::Load<StatUpgradeData>("force");
    force.SetStorage(Storage());
    StatUpgradeLevelsProvider& levels = Storage().StatUpgradeLevels();
    // Starts at a value that no level gives, so the 0 checked further down can only come from the
    // read.
    float value = -1;
    // Answers by how much the save counter rose through one change. The game runs for a second
    // before the second reading, which gives a save that was asked for the time to be made.
    const auto savesAfter = [this](const std::function<void()>& change) {
        const int before = Storage().GetSaveId();
        change();
        RunSeconds(1);
        return Storage().GetSaveId() - before;
    };
    EXPECT_EQ(savesAfter([&] { levels.SetValueByEnum(StatEnum::Cooldown, 2); }), 0);
    EXPECT_EQ(savesAfter([&] { value = force.CurrentLevelValue(); }), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(savesAfter([&] { force.SetCurrentLevel(2); }), 1);
    // The provider takes 7 although the stat's top level is 3, and saves nothing. The next read
    // through the stat lowers it to 3, answers 15 and saves once; the read after that finds
    // nothing to mend and saves nothing.
    EXPECT_EQ(savesAfter([&] { levels.SetValueByEnum(StatEnum::Force, 7); }), 0);
    EXPECT_EQ(savesAfter([&] { value = force.CurrentLevelValue(); }), 1) << "a level above the table is mended";
    EXPECT_EQ(value, 15);
    EXPECT_EQ(savesAfter([&] { value = force.CurrentLevelValue(); }), 0);
    Storage().SaveAll();
    Relaunch();
    // The level set through the provider alone reached the file with a later save of the whole
    // record.
    EXPECT_EQ(Storage().StatUpgradeLevels().GetValueByEnum(StatEnum::Cooldown), 2);
    EXPECT_EQ(Storage().StatUpgradeLevels().GetValueByEnum(StatEnum::Force), 3);
}

// The soul stats read and set the save that is open, and refuse to once it has closed.
TEST_F(Providers, TheSoulStatsKeepTheirLevelsInTheOpenSave) {
    // This stat is not handed a storage by the test, unlike those written by the tests above, and
    // still works on the open save.
    StatUpgradeData& force = *Content::Load<StatUpgradeData>("soul/stats/force");
    force.SetCurrentLevel(2);
    EXPECT_EQ(Storage().StatUpgradeLevels().ForceLevel(), 2);
    // The callback runs between the closing of the old save and the opening of the next, the one
    // moment at which the stat has no save to read.
    Relaunch([&force] { EXPECT_THROW(force.GetCurrentLevel(), Error) << "its save has closed"; });
    EXPECT_EQ(Content::Load<StatUpgradeData>("soul/stats/force")->GetCurrentLevel(), 2);
}

// The preview of a purchase hands the achievements records of its own: the save's stay as they were.
TEST_F(Providers, AchievementsChangeOnlyTheRecordsTheyAreHanded) {
    // The provider works directly on this record, so it must outlive the provider and the records
    // built from it.
    StatUpgradeLevels previewed;
    StatUpgradeLevelsProvider preview(previewed);
    preview.IncreaseUpgradeNumByCharacter("orphan");

    AchievementsData scratch;
    const AchievementRecords records{scratch, preview};
    auto& kills = *Content::Load<KillAnyEnemyAchievementData>("achievements/general/kills");
    for (int kill = 0; kill < 3; ++kill)
        kills.AddProgress(records);
    EXPECT_EQ(kills.Progress(records), 3);
    EXPECT_EQ(kills.Progress(AchievementRecordsOf(Storage())), 0);
    const auto& souls = *Content::Load<AchievementsSo>("achievements/registry")->MetaUpgradeAchievementData();
    // The soul achievement takes its progress from the levels record it is handed, where one
    // upgrade was counted above, and not from the scratch achievements.
    EXPECT_EQ(souls.Progress(records), 1);
    EXPECT_EQ(souls.Progress(AchievementRecordsOf(Storage())), 0);
}

TEST_F(Providers, OnlyTheChestsSettersSaveAmongTheFlagsAndPlainFields) {
    // Declared before the table, whose functions capture it by reference.
    ChestStorageData bare;
    // The rows run in order on one save: SetLocked follows SetUnlocked, so it has an unlocked
    // chest to lock. The third row changes a record outside the storage, and the storage's counter
    // must rise all the same.
    const struct {
        const char* Setter;
        std::function<void()> Set;
        std::function<bool()> Holds;
        bool Saves;
    } setters[] = {
        {"SetUnlocked", [&] { Storage().ChestProvider().SetUnlocked(); },
         [&] { return Storage().ChestProvider().IsUnlocked(); }, true},
        {"SetLocked", [&] { Storage().ChestProvider().SetLocked(); },
         [&] { return !Storage().ChestProvider().IsUnlocked(); }, true},
        {"SetUnlocked over a record alone", [&] { ChestProvider(bare).SetUnlocked(); }, [&] { return bare.IsUnlocked; },
         true},
        {"SetShowed", [&] { Storage().PlayWithSoundProvider().SetShowed(); },
         [&] { return Storage().PlayWithSoundProvider().IsShowed(); }, false},
        {"SetGameResul", [&] { Storage().DiseaseStorageProvider().SetGameResul(DiseaseGameResulEnum::Lose); },
         [&] { return Storage().DiseaseStorageProvider().GameResul() == DiseaseGameResulEnum::Lose; }, false},
        {"SetScenarioId", [&] { Storage().ScenarioDataProvider().SetScenarioId("story_blot"); },
         [&] { return Storage().ScenarioDataProvider().ScenarioId() == "story_blot"; }, false},
    };
    for (const auto& [setter, set, holds, saves] : setters) {
        // Read anew for each row, so that a save made for one setter is not counted for the next.
        const int saved = Storage().GetSaveId();
        set();
        RunSeconds(0.5);
        EXPECT_TRUE(holds()) << setter;
        EXPECT_EQ(Storage().GetSaveId() > saved, saves) << setter;
    }
}

// Follows the order in which thoughts are handed out: first the texts of the stage asked for, then
// those of other stages, then repeats.
TEST_F(Providers, ThoughtsUseUpTheirStagesTextsAndThenOtherStages) {
    // One plain rare blue text at the second stage, two at the sixth, and none anywhere else.
    const TextCounts texts = [](int ambitionIdx, int stageIdx, ThoughtType type, ThoughtRarity rarity) {
        // Numbers the stages through all ambitions from 0, so the second stage is 1 and the sixth
        // is 5.
        const int stage = ambitionIdx * StagesPerAmbition + stageIdx;
        const int blue = type == ThoughtType::Thought && rarity == ThoughtRarity::Rare ? (stage == 1   ? 1
                                                                                          : stage == 5 ? 2
                                                                                                       : 0)
                                                                                       : 0;
        return OrderedMap<ThoughtColor, int>{
            {ThoughtColor::Red, 0}, {ThoughtColor::Green, 0}, {ThoughtColor::Blue, blue}, {ThoughtColor::Yellow, 0}};
    };
    // Names no colours at all, unlike the function above, which lists each colour even at a count
    // of 0.
    const TextCounts none = [](int, int, ThoughtType, ThoughtRarity) { return OrderedMap<ThoughtColor, int>(); };
    MindStorageProvider& minds = Storage().MindStorageProvider();
    HeroMindStorageData& mind = minds.GetOrCreateHeroMind("blot", texts);
    HeroMindStorageData& textless = minds.GetOrCreateHeroMind("orphan", none);
    EXPECT_EQ(&minds.GetOrCreateHeroMind("blot", texts), &mind);
    EXPECT_EQ(mind.HeroAmbitions.UnlockedNarrative.size(), 18u);

    // Asks for a super idea, although the only texts are plain thoughts, in yellow or blue. The
    // results below therefore also show that another type is accepted when the one asked for has
    // no text.
    const auto next = [](HeroMindStorageData& from, int stage) {
        return from.HeroAmbitions.GetPreferredNarrativeIdxAndIncrease(
            stage, ThoughtType::SuperIdea, ThoughtRarity::Rare, ThoughtColor::Yellow | ThoughtColor::Blue);
    };
    // The two texts of stage 5 come first, then the single one of stage 1, which is the only other
    // stage that has any.
    for (const NarrativeResult expected : {NarrativeResult{5, 0}, {5, 1}, {1, 0}})
        EXPECT_EQ(next(mind, 5), expected);
    // All three texts are used up by now. The fourth call must still answer one of the 18 stages,
    // and without an error.
    EXPECT_LT(next(mind, 5).StageIdx, 18);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // With no text anywhere the answer is the stage asked for and index 0. This and the stage far
    // out of range below are logged as errors, two in all, instead of being thrown.
    EXPECT_EQ(next(textless, 5), (NarrativeResult{5, 0}));
    EXPECT_EQ(next(mind, INT_MAX).ThoughtIdx, 0);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Providers, AchievementsGetTheirMissingEntriesAndKeepTheRest) {
    // The content is written before the launch, because it is the launch that adds the entries
    // this registry calls for.
    WriteContent("foes", "imp: {type: EnemyData, characterId: imp}\nking: {type: EnemyData, characterId: king}");
    WriteContent("achievements/registry", R"(
type: AchievementsSo
killAnyEnemyAchievementData: {parts: {10: {}, 100: {}}}
killEnemyAchievements: [{targetEnemy: foes/imp, parts: {5: {}, 50: {}}}]
killBossAchievementsData: [{targetEnemy: foes/king, parts: {1: {}}}]
heroLevelAchievements: [{targetHero: heroes/blot/hero, parts: {20: {}}}]
killAllEnemiesAchievementData: {targetEnemies: [foes/imp, foes/king]}
upgradeAllAbilitiesAchievementData: {abilities: [{abilityId: lance}]}
)");
    LaunchWith(R"({"AchievementsData":{"KillAnyEnemyAchievementStorageData":{"Parts":{"10":true}},
        "KillEnemyAchievementsStorageData":{"imp":{"KilledEnemiesCount":7,"Parts":{"5":true}}},
        "KillAllEnemiesAchievementStorageData":{"KilledEnemyDictionary":{"gone":true,"imp":true}}}})");
    AchievementsData& data = Storage().Achievements().Data();
    // The saved part keeps its value and the part that the save lacked is added as not reached.
    EXPECT_EQ(ToJson(data.KillAnyEnemyAchievementStorageData.Parts), R"({"10":true,"100":false})");
    // A whole record is added for "king", but the one that "imp" already has stays exactly as
    // saved: its part 50 is not filled in.
    EXPECT_EQ(
        ToJson(data.KillEnemyAchievementsStorageData),
        R"({"imp":{"KilledEnemiesCount":7,"Parts":{"5":true}},"king":{"KilledEnemiesCount":0,"Parts":{"1":false}}})");
    EXPECT_EQ(ToJson(data.HeroLevelAchievementsStorageData), R"({"blot":{"MaxLevel":0,"Parts":{"20":false}}})");
    EXPECT_EQ(ToJson(data.KillAllEnemiesAchievementStorageData.KilledEnemyDictionary),
              R"({"gone":true,"imp":true,"king":false})");

    // "lance" counts once however often it is upgraded, and an ability that the registry does not
    // list does not count, so the progress ends at 1.
    for (const char* ability : {"lance", "lance", "unlisted"})
        data.UpgradeAllAbilitiesAchievementStorageData.AddProgress(ability);
    EXPECT_EQ(data.UpgradeAllAbilitiesAchievementStorageData.Progress, 1);
}

TEST_F(Providers, DiseasesAndHeroesThatAreGoneStayInTheRecordOnly) {
    WriteContent("ills", "a: {type: MadnessDisease, diseaseId: a}\nb: {type: MadnessDisease, diseaseId: b}");
    WriteContent("diseases/registry", "{type: DeceaseConfiguration, allDiseases: [ills/a, ills/b]}");
    // The save names a hero and a disease that the content lacks. Both must survive in the record,
    // while the provider's answers leave them out.
    LaunchWith(R"({"DiseaseStorageData":{"ActiveDisease":{"gone":["a"],"blot":["cured","a"]}}})");
    const auto a = Content::Load<BaseDisease>("ills/a"), b = Content::Load<BaseDisease>("ills/b");
    DiseaseStorageProvider& diseases = Storage().DiseaseStorageProvider();
    EXPECT_THAT(diseases.GetDeceases("gone"), IsEmpty());
    EXPECT_THAT(diseases.GetDeceases("blot"), ElementsAre("a"));
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "a disease that the game no longer has is left out without a word";

    // "a" is there already, so it only draws the first of the warnings checked below, while "b" is
    // still added: one duplicate does not stop the rest.
    diseases.AddDeceases("blot", {"a", "b"});
    EXPECT_THAT(diseases.GetDeceases("blot"), ElementsAre("a", "b"));
    diseases.RemoveDecease("blot", "a");
    diseases.RemoveDecease("blot", "a");
    diseases.RemoveDecease("orphan", "a");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre("Hero already contains disease a", "Hero no contains disease a",
                                                       "Hero no contains diseases orphan"));
    // Adding and removing touched only the ids they were given. "cured" and the entry of "gone"
    // are still there, so they would count again if the content came back.
    EXPECT_EQ(ToJson(Storage().GetStorageData().DiseaseStorageData.ActiveDisease),
              R"({"gone":["a"],"blot":["cured","b"]})");

    Storage().FoundDiseases().OnDiseaseFound(a->DiseaseId());
    Storage().FoundDiseases().OnDiseaseFound(a->DiseaseId());
    EXPECT_EQ(Storage().FoundDiseases().GetFoundDiseasesCount(), 1);
    EXPECT_FALSE(Storage().FoundDiseases().DidFindDisease(b->DiseaseId()));
}

// The game's content as a save might meet it after an update: one disease configured and loaded, one configured
// whose asset can no longer be had, and every other id unknown.
class DiseasesAfterAnUpdate final : public ISaveContent {
public:
    std::vector<std::string> HeroIds() const override { return {"blot"}; }
    std::vector<std::string> ShopHeroIds() const override { return {}; }
    std::string DefaultSkinId(const std::string&) const override { return {}; }
    std::vector<std::string> SkinIds(const std::string&) const override { return {}; }
    // Three answers are needed instead of two: a configured disease without its asset is worth an
    // error, while an id that is not configured is passed over in silence.
    SavedDisease FindDisease(const std::string& id) const override {
        if (id == "loaded") return SavedDisease::Loaded;
        return id == "unloaded" ? SavedDisease::Unloaded : SavedDisease::NotConfigured;
    }
    std::optional<std::string> ArtefactIdNamed(const std::string&) const override { return {}; }
    void AddAchievementEntries(AchievementsData&) const override {}
};

TEST_F(Providers, ADiseaseWhoseAssetIsGoneIsSaidAndLeftOutWhereOneThatIsNotConfiguredIsLeftOutInSilence) {
    DiseaseStorageData data;
    data.ActiveDisease.emplace()["blot"] = {"unloaded", "unknown", "loaded"};
    const DiseaseStorageProvider diseases(data, DiseasesAfterAnUpdate());
    EXPECT_THAT(diseases.GetDeceases("blot"), ElementsAre("loaded"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Disease not found: unloaded"));
    // Leaving a disease out of the answer does not drop it from the record.
    EXPECT_THAT(data.ActiveDisease.value()["blot"], ElementsAre("unloaded", "unknown", "loaded"));
}

TEST_F(Providers, OnlyABetterHeatScoreIsSaved) {
    for (const int score : {10, 10, 4}) {
        Storage().DescendModeStorageProvider().TrySetHeatHighScore(2, score);
        // Each score gets its own time to be saved. Without the pause, several saves could merge
        // into one and the count of 1 below would prove nothing.
        RunSeconds(0.2);
    }
    // Only the first 10 is saved: the second is equal, not better, and 4 is lower.
    EXPECT_EQ(Storage().GetSaveId(), 1);
    EXPECT_EQ(Storage().DescendModeStorageProvider().GetHeatHighScore(2), 10);
}

TEST_F(Providers, TheQualityLevelFollowsThePostProcessingSwitch) {
    LaunchWith(R"({"ApplicationPreferences":{"PostProcessing":false}})");
    EXPECT_EQ(Display::QualityLevel(), 0);
    // The change goes through the preference and must reach both the display and the storage
    // record.
    Storage().Preferences().PostProcessing.SetValue(true);
    EXPECT_EQ(Display::QualityLevel(), 1);
    EXPECT_TRUE(Storage().GetStorageData().ApplicationPreferences.PostProcessing);
}

} // namespace

} // namespace dravelund
