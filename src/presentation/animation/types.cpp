/*
 * Adds the animation asset classes to the type registry in one call.
 */
#include "presentation/animation/types.h"

#include "presentation/animation/sheet_animation.h"

namespace dravelund {

void RegisterAnimationTypes() {
    Types::Add<SheetAnimationSo, CharacterAnimations>();
}

} // namespace dravelund
