/*
 * Feeds presses, moves and releases into the game's input as finger events, keeping the last
 * position for a release or slide to start from.
 */
#include "playtest/finger.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace dravelund::playtest {
namespace {

void Send(std::int64_t id, platform::PointerAction action, Vec2 position) {
    Input::Inject(platform::FingerEvent{id, action, Screen::ToWindow(position)});
}

} // namespace

void Finger::Press(Vec2 position) {
    _isDown = true;
    Send(_id, platform::PointerAction::Press, _position = position);
}

void Finger::MoveTo(Vec2 position) {
    Send(_id, platform::PointerAction::Move, _position = position);
}

void Finger::Release() {
    // Clears the flag as it reads it, so a second release sends nothing.
    if (std::exchange(_isDown, false)) Send(_id, platform::PointerAction::Release, _position);
}

void Finger::Tap(Session& game, Vec2 position) {
    Press(position);
    game.RunFrames(2);
    if (game.IsRunning()) Release();
    game.RunFrames(2);
}

// Neither presses nor releases; the caller does both.
void Finger::Slide(Session& game, Vec2 to, double seconds) {
    const Vec2 from = _position;
    // At least one frame, so even zero seconds ends exactly at `to`.
    const int frames = std::max(1, CeilToInt(seconds * DefaultFrameRate));
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
        game.RunFrames();
    }
}

} // namespace dravelund::playtest
