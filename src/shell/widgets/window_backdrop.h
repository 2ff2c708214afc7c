#pragma once

#include "engine/ui/ui_component.h"

#include <optional>
#include <utility>

namespace dravelund {

// A backdrop that covers the whole window, past the screen: where a screen that stands one way only is letterboxed in
// a window of the other shape, its object stretches over the bands beside it and draws there too, so that the
// picture runs on unbroken to the window's edges. Its parent must fill the screen, unless it does not stretch. Its own
// offsets stay beneath the reach, so that a strip laid across the screen, as a carousel is, runs on to the window's
// edges too.
class WindowBackdrop : public UiComponent {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The bands' width at each side, in the parent's units.
    Vec2 Bands() const;

    // False for what reaches past the screen already, as a dim round a lit control does, which then only draws there.
    bool _stretches = true;
    // The offsets that its layout gave it, taken when it is first enabled.
    std::optional<std::pair<Vec2, Vec2>> _own;
};

} // namespace dravelund
