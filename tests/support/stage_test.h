#pragma once

#include "engine/ecs/entity.h"
#include "support/game_test.h"

namespace dravelund {

// The real game scene on a scenario of the test's own, with the Orphan holding fire. Its content has three enemies that
// stand still and have 100 health: `post`, `stake` and the `boss`.
class StageTest : public GameTest {
protected:
    // Both are further keys in YAML: of the one wave plan, which otherwise brings nobody, and of the scenario.
    void StartStage(const std::string& plan = "", const std::string& scenario = "");
    // Runs until the scenario's clock has passed this time.
    void RunTo(float scenarioSeconds);
    // Leaves the stage, and runs until the next one has its hero.
    void GoToNextStage();

    static Entity Hero();
    static Entity Scenario();
    static float ScenarioTime();
    // These take one of the three names.
    static Entity NewEnemy(const std::string& name);
    static int CountOf(const std::string& name);

    static std::vector<Entity> Enemies();
    static Entity Give(const std::string& item);
    // At the next update.
    static void Kill(Entity actor);
};

} // namespace dravelund
