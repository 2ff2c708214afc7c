/*
 * Turns queued window events into one frame's picture of touches, mouse, wheel and keys. Injecting
 * only appends to the queue. As a frame begins, the last frame's changes are cleared and events
 * are taken from the front until one answers false; that one and those behind it stay queued,
 * which keeps their order. The queries then read the resulting state.
 */
#include "engine/input/input.h"

#include "engine/application.h"
#include "engine/base/per_application.h"
#include "engine/render/screen.h"

#include <bitset>
#include <deque>
#include <map>

namespace dravelund::engine {
namespace {

using platform::PointerAction;
using KeySet = std::bitset<static_cast<std::size_t>(KeyCode::Count)>;

// Each Take answers false when its event has to wait for the next frame.
struct InputState {
    std::deque<platform::WindowEvent> Waiting;
    std::vector<Touch> Touches;
    bool LastPressWasFinger = false;
    Vec2 MousePosition{};
    Vec2 Wheel{};
    KeySet Held, WentDown, WentUp;
    std::map<std::string, float, std::less<>> Axes;

    // A press and its release that arrive together take two frames: the press adds the touch as
    // Began, the release finds it so and waits, and in the next frame, with the touch Stationary,
    // it makes it Ended.
    bool TakePointer(std::int64_t id, PointerAction action, Vec2 position) {
        const auto touch = std::ranges::find(Touches, id, &Touch::Id);
        if (touch == Touches.end()) {
            // A move or release without a touch, such as a mouse moved with no button down, is
            // used up without effect.
            if (action != PointerAction::Press) return true;
            Touches.push_back({id, TouchPhase::Began, position});
            LastPressWasFinger = id != Touch::MouseId;
            return true;
        }
        // A touch that is over stays listed until the next frame begins, so a new press with its
        // id waits, while a late move or release is dropped.
        if (touch->IsOver()) return action != PointerAction::Press;
        if (touch->Phase == TouchPhase::Began) return false;

        // Adds up over several moves in a frame: from x 10 to 12 and then 15 gives 2 + 3 = 5.
        touch->Delta += position - std::exchange(touch->Position, position);
        if (touch->Delta != Vec2()) touch->Phase = TouchPhase::Moved;
        if (action == PointerAction::Release) touch->Phase = TouchPhase::Ended;
        if (action == PointerAction::Cancel) touch->Phase = TouchPhase::Canceled;
        return true;
    }

    bool Take(const platform::FingerEvent& event) {
        return TakePointer(event.Id, event.Action, Screen::FromWindow(event.Position));
    }

    bool Take(const platform::MouseEvent& event) {
        MousePosition = Screen::FromWindow(event.Position);
        return TakePointer(Touch::MouseId, event.Action, MousePosition);
    }

    bool Take(const platform::WheelEvent& event) {
        Wheel += event.Delta;
        return true;
    }

    bool Take(const platform::KeyEvent& event) {
        const auto key = static_cast<std::size_t>(event.Key);
        // A repeated key down changes nothing and must not count as a new press.
        if (Held.test(key) == event.IsDown) return true;
        // One change a frame for each key: down, up and down again in one batch spread over three
        // frames.
        if (WentDown[key] || WentUp[key]) return false;
        Held[key] = event.IsDown;
        (event.IsDown ? WentDown : WentUp).set(key);
        return true;
    }

    bool Take(const platform::ResizeEvent& event) {
        Screen::SetWindowSize(event.Size);
        return true;
    }

    // No release is reported to a window without focus, so whatever is held is let go.
    bool Take(const platform::FocusEvent& event) {
        if (!event.HasFocus) {
            // Answers before anything is changed, so the whole event can be taken again next
            // frame, once the new touch has been seen as Began.
            if (std::ranges::count(Touches, TouchPhase::Began, &Touch::Phase) > 0) return false;
            for (Touch& touch : Touches)
                if (!touch.IsOver()) touch.Phase = TouchPhase::Canceled;
            // Adds to the keys already released in this frame instead of replacing them.
            WentUp |= std::exchange(Held, {});
        }
        Application::SetFocus(event.HasFocus);
        return true;
    }

    bool Take(const platform::CloseEvent&) {
        Application::Quit();
        return true;
    }
};

InputState& State() {
    return PerApplication<InputState>();
}

// New touches go to the back and erasing keeps the order, so the front one is the oldest.
const Touch* OldestTouch() {
    return State().Touches.empty() ? nullptr : &State().Touches.front();
}

float EitherKey(KeyCode first, KeyCode second) {
    return Input::Key(first) || Input::Key(second) ? 1 : 0;
}

float KeyboardAxis(std::string_view name) {
    using enum KeyCode;
    if (name == "Horizontal") return EitherKey(RightArrow, D) - EitherKey(LeftArrow, A);
    if (name == "Vertical") return EitherKey(UpArrow, W) - EitherKey(DownArrow, S);
    return 0;
}

} // namespace

void Input::Inject(const platform::WindowEvent& event) {
    State().Waiting.push_back(event);
}

void Input::BeginFrame() {
    InputState& state = State();
    // Must come before the loop below, which would turn a touch that is over into a Stationary
    // one. The loop also zeroes Delta by leaving it out.
    std::erase_if(state.Touches, std::mem_fn(&Touch::IsOver));
    for (Touch& touch : state.Touches)
        touch = {touch.Id, TouchPhase::Stationary, touch.Position};
    state.Wheel = {};
    state.WentDown = state.WentUp = {};

    const auto take = [&](const auto& event) { return state.Take(event); };
    while (!state.Waiting.empty() && std::visit(take, state.Waiting.front()))
        state.Waiting.pop_front();
    if (const Touch* touch = OldestTouch()) state.MousePosition = touch->Position;
}

std::span<const Touch> Input::Touches() {
    // A view of the live list, good only until the next frame begins.
    return State().Touches;
}

bool Input::TouchSupported() {
    return State().LastPressWasFinger;
}

bool Input::MouseButton() {
    return OldestTouch() && !OldestTouch()->IsOver();
}

bool Input::MouseButtonDown() {
    return OldestTouch() && OldestTouch()->Phase == TouchPhase::Began;
}

bool Input::MouseButtonUp() {
    return OldestTouch() && OldestTouch()->IsOver();
}

Vec2 Input::MousePosition() {
    return State().MousePosition;
}

Vec2 Input::Wheel() {
    return State().Wheel;
}

bool Input::Key(KeyCode key) {
    return State().Held.test(static_cast<std::size_t>(key));
}

bool Input::KeyDown(KeyCode key) {
    return State().WentDown.test(static_cast<std::size_t>(key));
}

bool Input::KeyUp(KeyCode key) {
    return State().WentUp.test(static_cast<std::size_t>(key));
}

float Input::Axis(std::string_view name) {
    const auto pushed = State().Axes.find(name);
    // Keys and joystick add up, hence the clamp: 1 from a key and 0.5 pushed give 1. A name never
    // set counts as 0.
    return Clamp(KeyboardAxis(name) + (pushed == State().Axes.end() ? 0 : pushed->second), -1, 1);
}

void Input::SetAxis(std::string_view name, float value) {
    State().Axes[std::string(name)] = value;
}

} // namespace dravelund::engine
