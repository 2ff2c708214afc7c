/*
 * Gives a text one of two localisation keys by the screen's current orientation, checked at the
 * start and again in every LateUpdate.
 */
#include "shell/widgets/orientation/orientation_label.h"

#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "shell/localisation/localized_text.h"

namespace dravelund {

void OrientationLabel::Describe(Fields& fields) {
    fields("text", _text).Required();
    fields("upright", _upright).Required();
    fields("wide", _wide).Required();
}

void OrientationLabel::Show() {
    const bool wide = engine::Screen::Orientation() == engine::ScreenOrientation::LandscapeLeft;
    // _showsWide begins as false, which would pass for upright already shown, so _didShow lets the
    // first call through.
    if (_didShow && wide == _showsWide) return;
    _didShow = true;
    _showsWide = wide;
    _text->SetLocalizationKey(wide ? _wide : _upright);
}

} // namespace dravelund
