/*
 * Adds the kit's quad, sheet animation, view and settings types to the type registry in two calls;
 * a further type of this kind has to join one of the lists to be registered with them.
 */
#include "kit/sprite_types.h"

#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/render_quad_sheet_animator.h"
#include "kit/animation/sheet_animator.h"
#include "kit/quads/render_quad_component_provider.h"
#include "kit/vfx/aim_view.h"
#include "kit/vfx/blood_moon_view.h"
#include "kit/vfx_data.h"
#include "kit/view/fill_gauge.h"

namespace dravelund {

void RegisterSpriteTypes() {
    Types::Add<CharacterAnimations, RenderQuadComponentProvider, RenderQuadSheetAnimator, SheetAnimationSo,
               SheetAnimator, SheetAnimatorRandomizer, VfxData>();
    Types::Add<AimView, BloodMoonView, FillGauge, ImageSheetAnimator>();
}

} // namespace dravelund
