/*
 * Brings a loaded record forward one version at a time, changing it in place. Each step writes the
 * version it leads to before its other changes, and MigrateSave compares the version anew before
 * each step. So a record of version 1 takes both steps in one call, and one of version 2 takes the
 * second alone.
 */
#include "shell/storage/save_migrations.h"

#include "engine/base/log.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_content.h"

namespace dravelund {
namespace {

class SaveMigrationV1_V2 {
public:
    static void Migrate(StorageData& record) {
        record.SaveMethodVersion = 2;
        // Holds only between the two steps: the step to version 3, which follows in the same call,
        // sets the flag to false again.
        record.UserData.TutorialProgressionData.DidUnlockAllFeatures = true;
    }
};

class SaveMigrationV2_V3 {
public:
    SaveMigrationV2_V3(StorageData& record, const ISaveContent& content) : _record(record), _content(content) {}

    void Migrate() const {
        _record.SaveMethodVersion = 3;
        MigrateUpgrades(_record.StatUpgradeLevels);
        MigrateArtefacts(_record.FoundArtefactsData);
        MigrateFeatureUnlock(_record.UserData.TutorialProgressionData);
    }

private:
    // The old upgrades are paid back in gold, once.
    static void MigrateUpgrades(StatUpgradeLevels& levels) {
        levels.UpgradeNumByCharacter.clear();
        // No gold is added here. The levels are dropped, and the cleared flag marks the
        // compensation as not yet received.
        levels.CompensationReceived = false;
    }

    // From the assets' names to their ids.
    void MigrateArtefacts(FoundArtefactsData& found) const {
        std::vector<std::string> ids;
        // A name without an id is dropped, and an id is taken once, at its first place. The names
        // A, B, A, where B has no id, leave just the id of A.
        for (const std::string& name : found.FoundArtefacts)
            if (std::optional<std::string> id = _content.ArtefactIdNamed(name); id && std::ranges::count(ids, *id) == 0)
                ids.push_back(std::move(*id));
        found.FoundArtefacts = std::move(ids);
    }

    // These players know the menus, but have yet to see the hints for heroes and minds.
    static void MigrateFeatureUnlock(UserTutorialProgressionData& tutorial) {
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

    StorageData& _record;
    const ISaveContent& _content;
};

} // namespace

void MigrateSave(StorageData& record, const ISaveContent& content) {
    if (record.SaveMethodVersion == 1) {
        Log::Warning("Migrating from 1 to 2");
        SaveMigrationV1_V2::Migrate(record);
    }
    if (record.SaveMethodVersion == 2) {
        Log::Warning("Migrating from 2 to 3");
        SaveMigrationV2_V3(record, content).Migrate();
    }
}

} // namespace dravelund
