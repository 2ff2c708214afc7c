/*
 * Fades an image out from full cover, keeping its colour and changing only its alpha.
 */
#include "ui/run/effects/flash_image_transition.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace dravelund {

void FlashImageTransition::Describe(Fields& fields) {
    fields("transitionImage", _transitionImage).Required();
    fields("duration", _duration).AtLeast(0);
}

void FlashImageTransition::StartTransition() {
    const Color color = _transitionImage->GetColor();
    _flash.Start(TweenExtensions::Progress(_duration, [this, color](float progress) {
        _transitionImage->SetColor(color.WithAlpha(1 - EasingFunctions::DefaultEasing(progress)));
    }));
    // Covers at once, in the same call that starts the fade. With a duration of zero the image
    // goes straight to clear.
    _transitionImage->SetColor(color.WithAlpha(_duration > 0 ? 1 : 0));
}

} // namespace dravelund
