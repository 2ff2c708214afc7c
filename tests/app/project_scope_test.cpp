/*
 * Checks that the root scope hands out what its scene file names, and that it makes its services
 * only on demand. Two tests edit the text of the project scene, write it back under the same
 * address and restart before launching, so that the launch reads the edited scene. What the scope
 * then resolves must be the copy that the edit pointed it at. The other two look at the scope
 * built without a launch, and at a level written through to the save.
 */
#include "app/scopes.h"
#include "app/startup/project_context.h"
#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "core/utils/instantiator.h"
#include "engine/content/content.h"
#include "engine/scene/game_object.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "ledger/achievements/achievements_so.h"
#include "meta/diseases/decease_configuration.h"
#include "meta/hero/characters_shop_registry.h"
#include "platform/files.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/storage_service.h"
#include "support/game_test.h"

namespace dravelund {
namespace {

class ProjectScopeTest : public GameTest {
protected:
    // Returns the base type, so that one table can hold a pointer to this function for each
    // registry type, and the result can be compared with what LoadAny gives.
    template <class T>
    static const Asset& Registered() {
        return Resolve<T>();
    }
};

TEST_F(ProjectScopeTest, TheStartUpCopiesTheSdkTemplateThatTheRootScopeHolds) {
    const std::string sdk = *platform::ReadFile(ContentFolder / "Tollwick/root.yaml");
    // The shipped template with one child more, which serves as a mark: any object made from this
    // template can be told by it.
    WriteContent("test/marked_sdk", sdk + "children:\n  Marked: {}\n");
    std::string project = *platform::ReadFile(ContentFolder / "scenes/project.yaml");
    const std::string held = "projectContext: {tollwick: Tollwick/root}";
    // If the scene's wording changes, the test stops here. Otherwise the replace below would throw
    // on a position that was not found.
    ASSERT_NE(project.find(held), project.npos);
    project.replace(project.find(held), held.size(), "projectContext: {tollwick: test/marked_sdk}");
    WriteContent("scenes/project", project);
    Restart();
    Launch();

    const Ref<TollwickSDK::Tollwick> copy = Scenes::FindFirst<TollwickSDK::Tollwick>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetObject().Find("Marked"), nullptr);
    EXPECT_NE(Resolve<ProjectContext>().Tollwick()->GetObject().Find("Marked"), nullptr)
        << "the root scope hands out the context that it was given";
}

// Each of these comes from the root scope's own field: pointed at a copy, the scope hands out the copy.
TEST_F(ProjectScopeTest, TheRootScopeRegistersTheContentThatItsFieldsName) {
    // Key is the field in the project scene, Address what the shipped scene sets it to, and
    // Registered resolves the type that the field should supply.
    struct Held {
        std::string Key, Address;
        const Asset& (*Registered)();
    };
    const Held rows[] = {
        {"charactersShopRegistry", "heroes/registry/shop", &Registered<CharactersShopRegistry>},
        {"charactersPool", "heroes/registry/pool", &Registered<CharactersPool>},
        {"charactersSkinRegistry", "heroes/registry/skins", &Registered<CharactersSkinRegistry>},
        {"achievementsSo", "achievements/registry", &Registered<AchievementsSo>},
        {"deceaseConfiguration", "diseases/registry", &Registered<DeceaseConfiguration>},
        {"artefactsSo", "artefacts/registry", &Registered<ArtefactsSo>},
        {"analyticsConfiguration", "monetisation/analytics", &Registered<AnalyticsConfiguration>},
    };
    std::string project = *platform::ReadFile(ContentFolder / "scenes/project.yaml"), copies;
    for (const Held& row : rows) {
        const std::string held = row.Key + ": " + row.Address;
        ASSERT_NE(project.find(held), project.npos) << held;
        // For the pool, "charactersPool: heroes/registry/pool" becomes "charactersPool:
        // test/copies/charactersPool", and the copies gain the line "charactersPool: {like:
        // heroes/registry/pool}".
        project.replace(project.find(held), held.size(), row.Key + ": test/copies/" + row.Key);
        copies += row.Key + ": {like: " + row.Address + "}\n";
    }
    WriteContent("test/copies", copies);
    WriteContent("scenes/project", project);
    Restart();
    Launch();

    // Compares addresses, not values: a copy made with like holds the same values as its original,
    // so only identity shows which of the two was registered.
    for (const Held& row : rows)
        EXPECT_EQ(&row.Registered(), &Content::LoadAny("test/copies/" + row.Key)) << row.Key;
}

// The root's services are made when first asked for; built alone, it has made only its instantiator.
TEST_F(ProjectScopeTest, TheBuiltRootHasMadeItsInstantiatorAndNothingThatReadsTheSave) {
    const Scene& project = Scenes::LoadPersistent(ProjectScene);
    ASSERT_TRUE(project.Services());

    // Has to come before the next check, which asks for the storage service and so may bring it
    // into being.
    EXPECT_FALSE(StorageService::Exists()) << "the save is read when a scene first asks for it";
    // The same object by both ways, so the instantiator resolves from this scene's scope.
    EXPECT_EQ(&Instantiator::Instance().Resolve<IStorageService>(), &project.Services()->Resolve<IStorageService>());
}

TEST_F(ProjectScopeTest, TheSoulStatsKeepTheirLevelsInTheRootsSave) {
    Launch();
    const StatUpgradeData& stat = *Resolve<StatUpgradesPack>().StatUpgrades().back();
    // The stat is const, yet its level can be set, because the level is kept in the save and not
    // in the asset. The next line reads it back from there by the stat's type.
    stat.SetCurrentLevel(1);
    EXPECT_EQ(Resolve<IStorageService>().StatUpgradeLevels().GetValueByEnum(stat.Type()), 1);
}

} // namespace
} // namespace dravelund
