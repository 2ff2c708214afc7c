#pragma once

#include "engine/ecs/entity.h"
#include "playtest/finger.h"

namespace dravelund {
class Joystick;
}

namespace dravelund::playtest {

// The way from the hero to a place to step into, such as the exit portal, as a unit vector; none when there is no such
// place or no hero.
Vec2 WayToGoal();

// Plays the hero with a finger on the movement joystick: keeps away from enemies and their shots, walks round
// obstacles, gathers loot, walks up to a boss that is out of reach, and swipes to dash when it is pressed hard. It only
// reads the game, and draws no random numbers, so one seed gives one run.
class Bot {
public:
    Bot() = default;
    // A reckless player walks into the thickest of the enemies and never dashes away.
    explicit Bot(bool reckless) : _reckless(reckless) {}

    // Once before each frame. It lifts its finger while there is no hero to steer or the run is paused.
    void Act();
    void LetGo() { _finger.Release(); }
    bool HasSteered() const { return _hasSteered; }

private:
    enum class Gesture { Steering, Lifted, Swiping, Swiped };

    void TakeHold();
    void Steer(Entity hero);
    void Swipe(Entity hero);

    Ref<Joystick> _stick;
    Finger _finger{2};
    Gesture _gesture = Gesture::Steering;
    Vec2 _grip;        // Where the finger went down.
    Vec2i _screenSize; // At that time.
    Vec2 _heading{1, 0};
    float _nextDashTime = 0;
    bool _hasSteered = false;
    bool _reckless = false;
};

} // namespace dravelund::playtest
