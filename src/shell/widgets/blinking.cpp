/*
 * Swings a graphic's colour back and forth in a routine that starts on enabling; the subclass
 * picks the graphic, an Image or a Label.
 */
#include "shell/widgets/blinking.h"

#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravelund {

void Blinking::Describe(Fields& fields) {
    fields("startColor", _startColor);
    fields("targetColor", _targetColor);
}

void Blinking::OnEnable() {
    // Two routines at once would set the same colour against each other.
    StopAllRoutines();
    StartRoutine(Blink(FindGraphic()));
}

Routine Blinking::Blink(Ref<Graphic> graphic) {
    // Tweens without a duration would never leave the loop.
    while (_interval > 0) {
        // At an interval of 1 a full swing takes 2 seconds and ends on the start colour, so the
        // next begins without a jump.
        co_await TweenExtensions::Color(graphic, _startColor, _targetColor, _interval);
        co_await TweenExtensions::Color(graphic, _targetColor, _startColor, _interval);
    }
}

void BlinkingImage::Describe(Fields& fields) {
    Blinking::Describe(fields);
    // BlinkingText reads no interval and keeps the default of 1.
    fields("interval", _interval).Positive();
}

Ref<Graphic> BlinkingImage::FindGraphic() const {
    return GetComponent<Image>();
}

Ref<Graphic> BlinkingText::FindGraphic() const {
    return GetComponent<Label>();
}

} // namespace dravelund
