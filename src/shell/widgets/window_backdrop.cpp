/*
 * Widens a rectangle by the bands around the screen and has its branch drawn there while it is
 * enabled. The reach is worked out afresh in each late update from the offsets first saved, so it
 * does not build up.
 */
#include "shell/widgets/window_backdrop.h"

#include "engine/content/fields.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace dravelund {

void WindowBackdrop::Describe(Fields& fields) {
    fields("stretches", _stretches);
}

void WindowBackdrop::OnEnable() {
    // Taken once only: on a later enabling the offsets may already include the bands, which would
    // then be added twice.
    if (!_own) _own.emplace(GetRect().OffsetMin(), GetRect().OffsetMax());
    Display::DrawingBands().Subscribe(this, [this](DrawList& list) { Canvas::DrawBranchOf(GetObject(), list); });
    LateUpdate();
}

void WindowBackdrop::OnDisable() {
    Display::DrawingBands().Unsubscribe(this);
}

Vec2 WindowBackdrop::Bands() const {
    const RectTransform* parent = GetRect().ParentRect();
    const Rect bounds = parent ? parent->WorldBounds() : Rect();
    // A missing parent gives empty bounds and so returns here, before it is dereferenced below.
    if (bounds.Width <= 0 || bounds.Height <= 0 || Screen::IsTurned()) return {};
    // The parent fills the screen, so its size in pixels against its own gives the pixels to a unit.
    const Vec2 perUnit = bounds.Size() / glm::max(parent->Size(), 1.0f);
    // With a parent 500 units wide over 1000 pixels, a unit is 2 pixels, and a corner at 100
    // pixels gives a band of 50 units.
    return Vec2(Screen::Corner()) / perUnit;
}

void WindowBackdrop::LateUpdate() {
    if (!_stretches) return;
    const Vec2 bands = Bands();
    const Vec2 min = _own->first - bands, max = _own->second + bands;
    if (GetRect().OffsetMin() != min || GetRect().OffsetMax() != max) GetRect().SetOffsets(min, max);
}

} // namespace dravelund
