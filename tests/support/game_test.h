#pragma once

#include "engine/container/container.h"
#include "engine/scene/scenes.h"
#include "support/app_test.h"

namespace dravelund {

// The real game: the root scope and a finished start-up, and then a scene.
class GameTest : public AppTest {
protected:
    // Launches, with consent given, straight into that scene. Content and stand-in modes must be set before.
    // Unless NewPlayer, the save is one from before the menu's guided unlocks: every feature is open and none of them
    // takes the menu over.
    void Launch(const std::string& scene = "scenes/main_menu");
    // Quits and launches again.
    void Relaunch();
    // Launches if need be, and loads the game scene. Without a scenario's address it is the hero's story.
    void StartRun(const std::string& heroId = "orphan", const std::string& scenario = "");
    // A story run begins paused by its opening level-up: this takes all of it and waits for the run to go on.
    void TakeOpeningOffer();

    bool NewPlayer = false;

    // A service of the active scene.
    template <class T>
    static T& Resolve() {
        return Scenes::Active().Services()->Resolve<T>();
    }
};

} // namespace dravelund
