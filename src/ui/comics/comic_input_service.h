#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dravelund::comics {

// Turns fingers, or the mouse where the device has no touch, into drags, pinches and wheel turns, in screen pixels.
// It raises them whether or not anyone listens.
class ComicInputService : public Component {
public:
    void StartTouch(Vec2 position) const { OnStartTouchEvent.Raise(position); }
    void MovedTouch(Vec2 position, Vec2 movement) const { OnMovedTouchEvent.Raise(position, movement); }
    void FinishTouch(Vec2 position) const { OnFinishTouchEvent.Raise(position); }

    Event<Vec2> OnStartTouchEvent;
    // The position, and the movement since the last frame.
    Event<Vec2, Vec2> OnMovedTouchEvent;
    Event<Vec2> OnFinishTouchEvent;
    // Each finger's position and movement.
    Event<Vec2, Vec2, Vec2, Vec2> OnMovedTwoTouchEvent;
    // In notches, positive away from the player.
    Event<float> OnScrollWheelEvent;

private:
    void Update() override;
    // False when no finger is down, which leaves the wheel unread.
    bool ReadTouches() const;
    void ReadMouse();

    Vec2 _mouseLastPosition{};
};

} // namespace dravelund::comics
