#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/rect_transform.h"

#include <functional>

// How a card flies from one rectangle to another and takes its size: shared by the artefact cards and the chest's.
namespace dravelund::CardMotion {

Vec3 CenterOf(const RectTransform& rect);

// Over `seconds`, eased: the card moves from the centre of `from` to the centre of `to`, and grows from the look of
// `from` to that of `to`. A rectangle that is `sized` passes its width on to the card, one that is not only its scale.
// It stops where it is once either rectangle has gone.
Routine Fly(Ref<RectTransform> card, Ref<RectTransform> root, Ref<RectTransform> from, bool fromSized,
            Ref<RectTransform> to, bool toSized, float seconds);

} // namespace dravelund::CardMotion
