/*
 * Turns a press of Escape into a click on a single button. The first enabled component to see the
 * press claims the frame, searches all the back buttons and clicks the last one in reach.
 */
#include "shell/widgets/back_key_button.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"

namespace dravelund {
namespace {

// One press works one button, however many of them hear it.
struct LastBackPress {
    int Frame = -1;
};

} // namespace

bool BackKeyButton::IsInReach(const GameObject& object) {
    const Ref<ClickControl> control = object.GetComponent<ClickControl>();
    const std::optional<Rect> rect = VisibleScreenRect(object);
    if (!control || !control->IsUsable() || !rect) return false;
    // The hit may be a child, such as the button's label, so its nearest control is compared;
    // anything covering the middle yields another control or none.
    const GameObject* hit = EventSystem::Raycast(rect->Center());
    return hit && hit->GetComponentInParent<Control>().Get() == control.Get();
}

void BackKeyButton::Update() {
    if (!Input::KeyDown(KeyCode::Escape)) return;
    int& frame = PerApplication<LastBackPress>().Frame;
    // The frame is stored as it is compared: in frame 120 the first caller finds an older number
    // and goes on, the second finds 120 and returns.
    if (std::exchange(frame, Time::FrameCount()) == Time::FrameCount()) return;
    Ref<BackKeyButton> top;
    for (const Ref<BackKeyButton>& button : Scenes::FindAll<BackKeyButton>())
        if (button->Enabled() && IsInReach(button->GetObject())) top = button;
    if (top) top->GetComponent<ClickControl>()->Click();
}

} // namespace dravelund
