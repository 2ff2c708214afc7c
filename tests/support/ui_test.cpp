/*
 * Shows pieces of UI on a canvas and plays a single finger on them. Each action injects an event
 * and then runs frames, so that the UI has handled it before the test goes on.
 */
#include "support/ui_test.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"

namespace dravelund {

using platform::PointerAction;

UiTest::UiTest() {
    Screen::SetWindowSize({1080, 1920});
    GameObject::Create("Events").AddComponent<EventSystem>();
}

GameObject& UiTest::Show(std::string_view children) {
    // Every call writes a file of its own, shown1, then shown2, so no template is loaded under an
    // address used before.
    const std::string file = Format("shown{0}", ++_shown);
    WriteContent(file, Format("components: [Canvas]\nchildren:\n  {0}", children));
    _canvas = Instantiate(LoadTemplate(file));
    RunFrames();
    return *_canvas;
}

void UiTest::Press(Vec2 point) {
    // The assignment inside the event also stores the place, which Release needs because it takes
    // no point.
    Input::Inject(platform::FingerEvent{.Action = PointerAction::Press, .Position = _finger = point});
    RunFrames();
}

void UiTest::MoveTo(Vec2 point) {
    Input::Inject(platform::FingerEvent{.Action = PointerAction::Move, .Position = _finger = point});
    RunFrames();
}

void UiTest::Release() {
    Input::Inject(platform::FingerEvent{.Action = PointerAction::Release, .Position = _finger});
    RunFrames();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

// GoogleTest finds PrintTo by argument-dependent lookup, and a failure then reads like "10 x 20 at
// (0, 5)".
void engine::PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << Format("{0} x {1} at ({2}, {3})", rect.Width, rect.Height, rect.X, rect.Y);
}

} // namespace dravelund
