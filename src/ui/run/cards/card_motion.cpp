/*
 * Computes a card's flight between two rectangles, reading both afresh at each step so that the
 * card follows them if they move.
 */
#include "ui/run/cards/card_motion.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"

namespace dravelund::CardMotion {
namespace {

// The local scale at which the card looks like the rectangle: as wide as it when it is sized.
Vec3 ScaleToLook(const RectTransform& card, const RectTransform& root, const RectTransform& rect, bool sized) {
    const Vec3 parentScale = card.Parent() ? card.Parent()->LossyScale() : Vec3(1);
    // A card 200 wide heading for a sized rectangle 300 wide gets a share of 1.5. With the
    // rectangle at world scale 1 and the card's parent at 2, the local scale is 0.75. A root
    // without width counts as a share of 1.
    const float widthShare = sized && root.Size().x > 0 ? rect.Size().x / root.Size().x : 1;
    return widthShare * rect.LossyScale() / parentScale;
}

} // namespace

Vec3 CenterOf(const RectTransform& rect) {
    return Vec3(rect.WorldBounds().Center(), rect.Position().z);
}

Routine Fly(Ref<RectTransform> card, Ref<RectTransform> root, Ref<RectTransform> from, bool fromSized,
            Ref<RectTransform> to, bool toSized, float seconds) {
    co_await TweenExtensions::Progress(seconds, [=](float progress) {
        if (!from || !to) return;
        const float eased = Clamp01(EasingFunctions::DefaultEasing(progress));
        card->SetPosition(glm::mix(CenterOf(*from), CenterOf(*to), eased));
        card->SetLocalScale(
            glm::mix(ScaleToLook(*card, *root, *from, fromSized), ScaleToLook(*card, *root, *to, toSized), eased));
    });
}

} // namespace dravelund::CardMotion
