#pragma once

#include "engine/base/math.h"
#include "playtest/session.h"

namespace dravelund::playtest {

// One finger on the glass, fed through the same input path as a real one. Positions are screen pixels.
class Finger {
public:
    explicit Finger(std::int64_t id = 1) : _id(id) {}

    // These count from the next frame.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    bool IsDown() const { return _isDown; }

    // These run the frames that they take.
    void Tap(Session& game, Vec2 position);
    void Slide(Session& game, Vec2 to, double seconds);

private:
    std::int64_t _id;
    Vec2 _position;
    bool _isDown = false;
};

} // namespace dravelund::playtest
