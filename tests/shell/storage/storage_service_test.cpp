/*
 * Drives the storage service against real files in a folder and checks both what it holds in
 * memory and what lands in data.sav and the files beside it. A test changes progress through
 * Storage(), lets the due write happen with RunSeconds, and starts the game again with Relaunch,
 * whose callback can inspect or spoil the files between two runs. Order matters throughout: most
 * changes reach the disk only after a short wait, while a replacement, a deletion and quitting
 * write without one. TakeErrors hands over the errors reported since it was last asked.
 */
#include "commerce/shop/product_data.h"
#include "engine/content/content.h"
#include "engine/render/display.h"
#include "gameplay/actors/character_lists.h"
#include "shell/localisation/localization_manager.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_file.h"
#include "shell/storage/user_data/data_saver.h"
#include "shell/storage/wallet/purchasers.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/storage_test.h"
#include "support/unwritable_files.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

class StorageServiceTest : public StorageTest {
protected:
    // Reads the file anew on each call, so it shows what was written and not what the service has
    // in memory. If the load leaves the record empty, value() throws and the test fails instead of
    // comparing defaults.
    StorageData OnDisk() const {
        std::optional<StorageData> record;
        JsonLoader(Data / "data.sav").TryLoad(record);
        return record.value();
    }
};

TEST_F(StorageServiceTest, RequestsJoinTheWriteThatIsDueAfterATenthOfASecond) {
    Storage().SaveAll();
    RunSeconds(0.05);
    // The first request is due at 0.10 s, and this one comes at 0.05 s. At 0.08 s nothing is
    // written yet, and at 0.11 s both are. Had the second request restarted the wait, the write
    // would fall at 0.15 s and the check for the keys would fail.
    Storage().Wallet().Add(CurrencyEnum::Key, 3);
    RunSeconds(0.03);
    EXPECT_EQ(OnDisk().SaveId, 0);
    RunSeconds(0.03);
    EXPECT_EQ(OnDisk().Wallet.Keys, 3);
    EXPECT_NEAR((DateTime::UtcNow() - OnDisk().SaveTime).TotalSeconds(), 0, 0.02);
    RunSeconds(1);
    // Still 1 a second later: the two requests shared one write, and no further one followed.
    EXPECT_EQ(OnDisk().SaveId, 1);
}

TEST_F(StorageServiceTest, QuittingWritesWhatIsPendingAndWhatComesAfter) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 3);
    // No time is run in this test, so the pending gold must be written during Raise itself, and
    // the gold added afterwards during Add.
    Application::Quitting().Raise();
    EXPECT_EQ(OnDisk().Wallet.Gold, 3);
    Storage().Wallet().Add(CurrencyEnum::Gold, 1);
    EXPECT_EQ(OnDisk().Wallet.Gold, 4);
}

TEST_F(StorageServiceTest, NothingBringsDeletedProgressBack) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 3);
    Storage().DeleteAll();
    // Long enough for the write that the gold asked for to fall due. Neither it nor the explicit
    // SaveAll may put the 3 gold back over the deletion.
    RunSeconds(0.2);
    Storage().SaveAll();
    // The length of 8 is given because the text has zero bytes in it; without it the string would
    // end after the first byte.
    Relaunch([&] { EXPECT_EQ(platform::ReadFile(Data / "data.sav"), std::string("\4\0\0\0null", 8)); });
    EXPECT_EQ(OnDisk().Wallet.Gold, 0);
    EXPECT_FALSE(exists(Data / "data.sav.bad"));
}

TEST_F(StorageServiceTest, DeletingEverythingLeavesNoSaveAndAStrayNullBesideOneIsDamage) {
    const auto saveFiles = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Data.Path()))
            if (entry.path().filename().string().starts_with("data.sav"))
                names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, and ElementsAre compares in order.
        std::ranges::sort(names);
        return names;
    };
    // The wait of 0.2 s is past the tenth of a second after which a write is due, so each call
    // leaves a save on disk.
    const auto playOnce = [&] {
        Storage().Wallet().Add(CurrencyEnum::Key, 1);
        RunSeconds(0.2);
    };
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    playOnce();
    Storage().OverrideLocalSave({.SaveId = 50, .SaveMethodVersion = 3});
    Relaunch();
    playOnce();
    Storage().OverrideLocalSave({.SaveId = 60, .SaveMethodVersion = 3});
    Relaunch();
    playOnce();
    Data.Write("data.sav.played", "61"); // As an earlier version marked play.
    // An assertion that stops the test, since the deletion below proves little unless every kind
    // of file was there to be deleted.
    ASSERT_THAT(saveFiles(), ElementsAre("data.sav", "data.sav.played", "data.sav.prev", "data.sav.prev.2",
                                         "data.sav.replaced", "data.sav.replaced.2"));
    Storage().DeleteAll();
    EXPECT_THAT(saveFiles(), ElementsAre("data.sav"));
    // Playing between the launches makes new files beside the save, so this also shows that no
    // later launch finds the old 20'000 in one of them.
    for (int launch = 0; launch < 3; ++launch) {
        Relaunch();
        EXPECT_EQ(OnDisk().Wallet.Gold, 0) << "a new game, at launch " << launch;
        playOnce();
    }
    EXPECT_FALSE(exists(Data / "data.sav.bad"));

    // Beside a generation that holds a record, null is no deletion: the game writes it only with none beside it.
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    playOnce();
    // The gold and the first key go out in one write. This second write replaces a save that
    // already has the gold, which leaves an earlier generation to return to when data.sav turns
    // into null.
    playOnce();
    Relaunch([&] { Data.Write("data.sav", SaveFileOf("null")); });
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("data.sav holds null beside a save")));
    EXPECT_EQ(platform::ReadFile(Data / "data.sav.bad"), SaveFileOf("null"));
    // The recovered record must also survive being saved and loaded again, not just the launch
    // that recovered it.
    for (int launch = 0; launch < 3; ++launch) {
        EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000) << "at launch " << launch;
        playOnce();
        Relaunch();
    }
    EXPECT_EQ(OnDisk().Wallet.Gold, 20'000);
}

TEST_F(StorageServiceTest, OldVersionsMigrateFromTheFileAndFromElsewhere) {
    WriteContent("artefacts/registry", "{type: ArtefactsSo, artefacts: [old/Bell1, old/Bell2]}");
    // Bell2 takes its id from Bell1, so both asset names stand for the one id, bell.
    WriteContent("old", "Bell1: {type: ArtefactData, artefactId: bell}\nBell2: {like: Bell1, level: 2}");
    const auto expectMigrated = [&] {
        const StorageData& record = Storage().GetStorageData();
        EXPECT_EQ(record.SaveMethodVersion, 3);
        // The file lists Bell2, Gone, Bell1 and Bell2. Gone is not in the registry and drops out,
        // and the other three all become bell, which is kept once.
        EXPECT_THAT(record.FoundArtefactsData.FoundArtefacts, ElementsAre("bell"));
        EXPECT_TRUE(record.StatUpgradeLevels.UpgradeNumByCharacter.empty());
        EXPECT_FALSE(record.StatUpgradeLevels.CompensationReceived);
        EXPECT_EQ(record.StatUpgradeLevels.UpgradeNum, 9);
        // Flags are not simply copied: two that the file lacks come out true, and DidScrollHeroes,
        // which it sets, comes out false.
        const UserTutorialProgressionData& tutorial = record.UserData.TutorialProgressionData;
        EXPECT_TRUE(tutorial.DidFinishTutorialGame && tutorial.ShopFeatureReceived && tutorial.MindUnlocked);
        EXPECT_FALSE(tutorial.DidUnlockAllFeatures || tutorial.DidScrollHeroes || tutorial.RouletteUnlocked);
    };
    for (const int version : {1, 2}) {
        const std::string json = R"({"SaveMethodVersion":)" + std::to_string(version) + R"(,
            "FoundArtefactsData":{"FoundArtefacts":["Bell2","Gone","Bell1","Bell2"]},
            "StatUpgradeLevels":{"UpgradeNum":9,"UpgradeNumByCharacter":{"blot":4},"CompensationReceived":true},
            "UserData":{"TutorialProgressionData":{"MindUnlocked":true,"DidScrollHeroes":true}}})";
        Relaunch([&] { Data.Write("data.sav", SaveFileOf(json)); });
        expectMigrated();
        // Loading migrates only the record in memory; the file keeps its old version number until
        // something is saved.
        EXPECT_EQ(OnDisk().SaveMethodVersion, version);

        // Hands the record, still in its old form, to the other way in. It must be migrated there
        // too, and this time the result is on disk at once.
        Storage().OverrideLocalSave(OnDisk());
        expectMigrated();
        EXPECT_EQ(OnDisk().SaveMethodVersion, 3);
    }
}

TEST_F(StorageServiceTest, AReplacedSaveIsWrittenAtOnceAndFollowedByPurchasesAndTexts) {
    WriteContent("ware", "{type: GameProductData, price: 40}");
    // Taken before the replacement on purpose, to be used after it.
    WalletProvider& oldWallet = Storage().Wallet();
    StorageData other{.SaveId = 7, .SaveMethodVersion = 3, .Wallet = {.Gold = 100}};
    other.UserData.LocalizationData = LocalizationStorageData("es");
    Storage().OverrideLocalSave(other);
    // No time has run since the call, so the replacement did not wait for a due write.
    EXPECT_EQ(OnDisk().SaveId, 7);
    EXPECT_EQ(LocalizationManager::Instance()->ActiveTwoLetterISOLanguageName(), "es");

    oldWallet.Add(CurrencyEnum::Gold, 1);
    const GameProductData& ware = *Content::Load<GameProductData>("ware");
    EXPECT_TRUE(DataSaver::Purchaser().TryMakingPurchase(ware));
    RunSeconds(0.2);
    EXPECT_EQ(OnDisk().SaveId, 8);
    // The new record's 100 less the price of 40. The coin added through the wallet from before the
    // replacement does not count, or this would be 61.
    EXPECT_EQ(OnDisk().Wallet.Gold, 60);
}

TEST_F(StorageServiceTest, TheReplacedSaveStaysTheEarlierGenerationUntilTheNextLaunch) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    Storage().OverrideLocalSave({.SaveId = 50, .SaveMethodVersion = 3});
    for (int save = 0; save < 3; ++save) {
        Storage().Wallet().Add(CurrencyEnum::Key, 1);
        RunSeconds(0.2);
    }
    // The replacement was written as 50, and the three saves after it as 51, 52 and 53.
    EXPECT_EQ(OnDisk().SaveId, 53);

    Relaunch([&] { Data.Write("data.sav", "damaged"); });
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Had each save made the one before it the earlier generation, the launch would fall back to a
    // record with keys and no gold.
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000);
}

TEST_F(StorageServiceTest, AnEarlierGenerationThatCannotBeWrittenStopsNoSaveAndTheReplacedOneWaitsForIt) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    std::filesystem::remove(Data / "data.sav.prev");
    // A folder with something in it stands where the file should go, so it can be neither written
    // as a file nor taken away by a plain remove.
    std::filesystem::create_directories(Data / "data.sav.prev/in_the_way");
    Storage().OverrideLocalSave({.SaveId = 50, .SaveMethodVersion = 3});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("data.sav.prev")));
    EXPECT_EQ(OnDisk().SaveId, 50) << "the save is written all the same";

    std::filesystem::remove_all(Data / "data.sav.prev");
    // The first save after the obstacle is gone. It must put the save with the gold in
    // data.sav.prev, not record 50, which it is about to overwrite and which has no gold.
    Storage().Wallet().Add(CurrencyEnum::Key, 1);
    RunSeconds(0.2);
    EXPECT_EQ(OnDisk().SaveId, 51);
    Relaunch([&] { Data.Write("data.sav", "damaged"); });
    TakeErrors();
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000) << "the replaced save, kept once the way is clear";
}

TEST_F(StorageServiceTest, NoSingleLaunchWritesOverBothEarlierGenerations) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    Storage().Wallet().Add(CurrencyEnum::Key, 1);
    RunSeconds(0.2);
    // A flipped digit reads as a record, and nothing tells it from a real save.
    std::string flipped = platform::ReadFile(Data / "data.sav").value();
    // The searched text is seven characters long, so this is the first digit of the amount.
    // Flipping the lowest bit turns '2' into '3', and 20000 into 30000.
    flipped[flipped.find(R"("Gold":20000)") + 7] ^= 1;
    Relaunch([&] { Data.Write("data.sav", flipped); });
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 30'000);
    // If every save moved the generations along, three would be enough to leave 30'000 in all of
    // them. One launch may give up only one.
    for (int save = 0; save < 3; ++save) {
        Storage().Wallet().Add(CurrencyEnum::Key, 1);
        RunSeconds(0.2);
    }

    Relaunch([&] {
        Data.Write("data.sav", "damaged");
        Data.Write("data.sav.prev", "damaged");
    });
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000) << "as data.sav.prev held it when that launch began";
}

TEST_F(StorageServiceTest, TheSaveTheCloudReplacedStaysOnDiskUntilAnotherRecordReplacesTheSave) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    const auto replaced = [&](int number = 1) {
        std::optional<StorageData> record;
        JsonLoader(ReplacedSaveOf(Data / "data.sav", number)).TryLoad(record);
        // A file that cannot be read gives -1 and -1, which no save here holds, so the comparison
        // fails and shows it.
        return record ? std::pair(record->Wallet.Gold, record->Wallet.Keys) : std::pair(-1, -1);
    };
    Storage().OverrideLocalSave({.SaveId = 50, .SaveMethodVersion = 3});
    // An earlier version's mark of play since, which let it go once every generation was later.
    Data.Write("data.sav.played", "51");
    for (int launch = 0; launch < 4; ++launch) {
        Relaunch();
        Storage().Wallet().Add(CurrencyEnum::Key, 1);
        RunSeconds(0.2);
        Storage().Wallet().Add(CurrencyEnum::Key, 1);
        RunSeconds(0.2);
        EXPECT_EQ(replaced(), std::pair(20'000, 0)) << "play lets it go at no launch: " << launch;
    }
    Relaunch();
    EXPECT_EQ(replaced(), std::pair(20'000, 0));

    Storage().OverrideLocalSave({.SaveId = 500, .SaveMethodVersion = 3});
    // The save just replaced began as record 50 with no gold and gained two keys in each of four
    // launches, hence 0 and 8. The save with the gold moves on to the second place.
    EXPECT_EQ(replaced(), std::pair(0, 8)) << "the save that the later record replaced";
    EXPECT_EQ(replaced(2), std::pair(20'000, 0)) << "and the one before it";
    EXPECT_FALSE(std::filesystem::exists(Data / "data.sav.played"));
}

TEST_F(StorageServiceTest, TheSaveTheCloudReplacedOutlastsLaunchesThatPlayNothingAndThoseThatPlay) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    Storage().OverrideLocalSave({.SaveId = 50, .SaveMethodVersion = 3});
    const auto replacedKept = [&] { return std::filesystem::exists(Data / "data.sav.replaced"); };
    // As every start-up does: it counts the session, and saves.
    const auto launch = [&] {
        Relaunch();
        ++Storage().User().Data().SessionsCount;
        Storage().SaveAll();
        RunSeconds(0.2);
    };
    // These launches save only a session count and earn nothing, while those in the next loop
    // follow a key earned and saved.
    for (int count = 1; count <= 10; ++count) {
        launch();
        EXPECT_TRUE(replacedKept()) << "after launch " << count;
    }

    for (int played = 1; played <= 6; ++played) {
        Storage().Wallet().Add(CurrencyEnum::Key, 1);
        RunSeconds(0.2);
        launch();
        EXPECT_TRUE(replacedKept()) << "after play " << played;
    }
    EXPECT_FALSE(std::filesystem::exists(Data / "data.sav.played"));
}

TEST_F(StorageServiceTest, AFolderThatCannotBeWrittenIsSaidOnceAndCostsNothingOnceItCanBe) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 20'000);
    RunSeconds(0.2);
    // Asking also empties the list, so each count covers only what was reported since the last
    // one.
    const auto told = [&] {
        return std::ranges::count_if(TakeErrors(), [](const std::string& error) {
            return error.find("Progress is not kept while the save cannot be written") != std::string::npos;
        });
    };
    // Kept outside the callbacks so that the folder stays unwritable for the whole launch, until
    // the next Relaunch lifts it.
    std::optional<UnwritableFolder> unwritable;
    Relaunch([&] { unwritable.emplace(Data.Path()); });
    EXPECT_EQ(told(), 1) << "as the launch begins";
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000);
    for (int save = 0; save < 3; ++save) {
        Storage().Wallet().Add(CurrencyEnum::Key, 1);
        RunSeconds(6); // And a try again.
    }
    Relaunch([&] { unwritable.reset(); });
    // Covers three failed saves and their retries in the launch that had already given the
    // message.
    EXPECT_EQ(told(), 0) << "once is enough";
    EXPECT_EQ(Storage().GetStorageData().Wallet.Gold, 20'000);
    Storage().Wallet().Add(CurrencyEnum::Gold, 1);
    RunSeconds(0.2);
    EXPECT_EQ(OnDisk().Wallet.Gold, 20'001);
}

TEST_F(StorageServiceTest, AReplacementThatFailsChangesNothing) {
    Storage().Wallet().Add(CurrencyEnum::Gold, 5);
    // Makes the replacement fail partway, which shows whether anything of the new record was
    // applied before the error.
    Services->Resolve<CharactersPool>() = CharactersPool(); // with no hero
    EXPECT_THROW(Storage().OverrideLocalSave({.SaveId = 7, .ApplicationPreferences = {.PostProcessing = false}}),
                 Error);
    EXPECT_EQ(TakeErrors().size(), 1u);
    RunSeconds(0.2);
    // The write that was pending before the failed call still takes place, with the old record's
    // gold.
    EXPECT_EQ(OnDisk().Wallet.Gold, 5);
    // The refused record turned post-processing off; the display must not have taken up its
    // preferences.
    EXPECT_EQ(Display::QualityLevel(), 1);
}

} // namespace

} // namespace dravelund
