#include "presentation/sprite_types.h"

#include "presentation/animation/image_sheet_animator.h"
#include "presentation/animation/render_quad_sheet_animator.h"
#include "presentation/animation/sheet_animator.h"
#include "presentation/quads/render_quad_component_provider.h"
#include "presentation/vfx/aim_view.h"
#include "presentation/vfx/blood_moon_view.h"
#include "presentation/vfx_data.h"

namespace dravelund {

void RegisterSpriteTypes() {
    Types::Add<CharacterAnimations, RenderQuadComponentProvider, RenderQuadSheetAnimator, SheetAnimationSo,
               SheetAnimator, SheetAnimatorRandomizer, VfxData>();
    Types::Add<AimView, BloodMoonView, ImageSheetAnimator>();
}

} // namespace dravelund
