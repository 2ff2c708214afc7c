#include "shell/storage/save_migrations.h"

#include "engine/base/log.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_content.h"

namespace dravelund {
namespace {

void SaveMigrationV1_V2(StorageData& record) {
    record.SaveMethodVersion = 2;
    record.UserData.TutorialProgressionData.DidUnlockAllFeatures = true;
}

// The old upgrades are paid back in gold, once.
void MigrateUpgrades(StatUpgradeLevels& levels) {
    levels.UpgradeNumByCharacter.clear();
    levels.CompensationReceived = false;
}

// From the assets' names to their ids.
void MigrateArtefacts(FoundArtefactsData& found, const ISaveContent& content) {
    std::vector<std::string> ids;
    for (const std::string& name : found.FoundArtefacts)
        if (std::optional<std::string> id = content.ArtefactIdNamed(name); id && std::ranges::count(ids, *id) == 0)
            ids.push_back(std::move(*id));
    found.FoundArtefacts = std::move(ids);
}

// These players know the menus, but have yet to see the hints for heroes and minds.
void MigrateFeatureUnlock(UserTutorialProgressionData& tutorial) {
    tutorial.DidUnlockAllFeatures = false;
    tutorial.DidFinishTutorialGame = true;
    tutorial.AchievementsMenuUnlocked = true;
    tutorial.ShopMenuUnlocked = true;
    tutorial.DailyRewardsUnlocked = true;
    tutorial.HeroesUnlocked = true;
    tutorial.GameEventsUnlocked = true;
    tutorial.WelcomeFeatureReceived = true;
    tutorial.AchievementsFeatureReceived = true;
    tutorial.ShopFeatureReceived = true;
    tutorial.GameEventsFeatureReceived = true;

    tutorial.DidScrollHeroes = false;
    tutorial.DidScrollSkins = false;
    tutorial.DidOpenAmbitions = false;
    tutorial.DidOpenRecipes = false;
    tutorial.DidAssignThought = false;
}

void SaveMigrationV2_V3(StorageData& record, const ISaveContent& content) {
    record.SaveMethodVersion = 3;
    MigrateUpgrades(record.StatUpgradeLevels);
    MigrateArtefacts(record.FoundArtefactsData, content);
    MigrateFeatureUnlock(record.UserData.TutorialProgressionData);
}

} // namespace

void MigrateSave(StorageData& record, const ISaveContent& content) {
    if (record.SaveMethodVersion == 1) {
        Log::Warning("Migrating from 1 to 2");
        SaveMigrationV1_V2(record);
    }
    if (record.SaveMethodVersion == 2) {
        Log::Warning("Migrating from 2 to 3");
        SaveMigrationV2_V3(record, content);
    }
}

} // namespace dravelund
