/*
 * Polls the engine once per Update and turns what it finds into events. Touches are read on a
 * device that supports them and the mouse elsewhere, the mouse passing through the same three
 * calls as a single finger, so a listener handles both alike. The only state kept between frames
 * is the last mouse position.
 */
#include "ui/comics/comic_input_service.h"

#include "engine/input/input.h"

#include <limits>

namespace dravelund::comics {

void ComicInputService::Update() {
    if (Input::TouchSupported()) {
        if (!ReadTouches()) return;
    } else {
        ReadMouse();
    }
    const float wheel = Input::Wheel().y;
    if (std::abs(wheel) > 8 * std::numeric_limits<float>::min()) OnScrollWheelEvent.Raise(wheel);
}

bool ComicInputService::ReadTouches() const {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return false;
    // One moving finger of two is enough; three or more raise nothing.
    if (touches.size() == 2) {
        const Touch &first = touches[0], &second = touches[1];
        if (first.Phase == TouchPhase::Moved || second.Phase == TouchPhase::Moved)
            OnMovedTwoTouchEvent.Raise(first.Position, first.Delta, second.Position, second.Delta);
    } else if (touches.size() == 1) {
        const Touch& touch = touches[0];
        switch (touch.Phase) {
        case TouchPhase::Began: StartTouch(touch.Position); break;
        case TouchPhase::Moved: MovedTouch(touch.Position, touch.Delta); break;
        case TouchPhase::Canceled: FinishTouch(touch.Position); break;
        default: break;
        }
    }
    return true;
}

void ComicInputService::ReadMouse() {
    const Vec2 position = Input::MousePosition();
    if (Input::MouseButtonDown()) {
        // Taken at the press, so that the first drag step is measured from here and not from where
        // an earlier drag ended.
        _mouseLastPosition = position;
        StartTouch(position);
    } else if (Input::MouseButton()) {
        MovedTouch(position, position - _mouseLastPosition);
        _mouseLastPosition = position;
    }
    if (Input::MouseButtonUp()) FinishTouch(position);
}

} // namespace dravelund::comics
