/*
 * Walks the five worlds from the first down and checks that enemy health rises strictly, that
 * enemy damage does not fall, and that no ground or wave plan is used twice. Both sets hold
 * addresses, so two plans with equal contents still count as different.
 */
#include "engine/content/content.h"
#include "scenario/map_data.h"
#include "scenario/run_scenario.h"
#include "scenario/stage_data.h"
#include "support/app_test.h"

#include <set>

namespace dravelund {
namespace {

class DescentWorlds : public AppTest {};

TEST_F(DescentWorlds, EachWorldHasItsOwnGroundAndStagesAndIsHarderThanTheOneAbove) {
    std::set<const MapData*> grounds;
    std::set<const WavesData*> plans;
    // Starting below zero lets the first world pass with no extra health at all.
    float health = -1, damage = -1;
    for (const char* world : {"first", "second", "third", "fourth", "fifth"}) {
        const RunScenario& run =
            *Content::Load<DescentWorldConfig>(std::string("descent/worlds/") + world)->RunScenario();
        EXPECT_GT(run.ExtraEnemyHealth(), health) << world;
        EXPECT_GE(run.ExtraEnemyDamage(), damage) << world;
        health = run.ExtraEnemyHealth(), damage = run.ExtraEnemyDamage();

        const MapData& ground = run.GetMap(0, 0);
        EXPECT_TRUE(grounds.insert(&ground).second) << world << " is fought on another world's ground";
        for (int stage = 0; stage < run.StagesCount(); ++stage)
            for (const AssetRef<WavesData>& plan : run.GetMap(stage, 0).GetStage(stage).Waves())
                EXPECT_TRUE(plans.insert(&*plan).second) << world << " repeats a plan at stage " << stage + 1;
    }
}

} // namespace
} // namespace dravelund
