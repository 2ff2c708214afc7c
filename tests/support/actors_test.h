#pragma once

#include "support/ecs_test.h"

namespace dravelund {

// An EcsTest whose game world runs the AI and what its attacks need, with the Orphan at the origin, holding fire.
class ActorsTest : public EcsTest {
protected:
    ActorsTest();

    // Renews the worlds, their list and the hero, for a test that first lays out what the list offers (a camera).
    void StartWorlds();

    Entity NewHero(const std::string& name, Vec2 position = {});
    Entity NewEnemy(const std::string& address, Vec2 position);
    // An imp with these keys changed.
    Entity NewImp(const std::string& changes, Vec2 position);

    static Vec2 PositionOf(Entity entity);
    static float& HealthOf(Entity entity);

    Entity Hero;

private:
    void StartRun();

    int _imps = 0;
};

} // namespace dravelund
