#pragma once

#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/targets.h"
#include "support/ecs_test.h"

namespace dravelund {

// A hero at the origin with 100 health, in a world where abilities fire, their hits count and lifetimes end.
class AbilityTest : public EcsTest {
protected:
    // `beforeStart` makes what a scene has before its worlds start, such as the audio's mixer.
    explicit AbilityTest(const std::function<void()>& beforeStart = {});

    // Ends the run and starts the next, in new worlds, with a new hero.
    void StartNextRun();

    // It has 100 health, and stays where it is.
    Entity NewEnemyAt(Vec2 position);
    // Loads an ability or an artefact and equips it on the hero.
    Entity Equip(const std::string& address) const;

    template <class Stat>
    float HeroStat() const {
        return Hero.Get<Stat>().GetClampedValue();
    }
    static float& HealthOf(Entity actor);

    Entity Hero;

private:
    void StartRun();
    Entity NewActorAt(Vec2 position);
};

} // namespace dravelund
