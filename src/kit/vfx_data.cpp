/*
 * Ties each member of the presentation data to the name it has in the authored data, together with
 * the limits its value must meet. RendererData, CombatSounds and HitFlash each describe their own
 * parts, and VfxData takes them in as single fields. The quoted names are separate from the C++
 * names, so renaming a member leaves them as they are.
 */
#include "kit/vfx_data.h"

#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/vfx/aim_view.h"
#include "kit/vfx/capture_effects.h"
#include "kit/vfx/effect_pools.h"
#include "kit/view/buffs_view.h"
#include "kit/view/lives_view.h"
#include "shell/widgets/slider_bar_component.h"

namespace dravelund {

void RendererData::Describe(Fields& fields) {
    fields("charactersMaterial", _charactersMaterial).Required();
    fields("corpsesMaterial", _corpsesMaterial).Required();
    fields("effectsMaterial", _effectsMaterial).Required();
}

void CombatSounds::Describe(Fields& fields) {
    fields("heroHit", HeroHit).Required();
    fields("enemyHit", EnemyHit).Required();
    fields("enemyDeath", EnemyDeath).Required();
    fields("bossDeath", BossDeath).Required();
}

// Power may be exactly 1 but no lower, and a duration of 0 passes. The tint has no limit.
void HitFlash::Describe(Fields& fields) {
    fields("tint", Tint);
    fields("power", Power).AtLeast(1);
    fields("duration", Duration).AtLeast(0);
}

void VfxData::Describe(Fields& fields) {
    fields("particleSymbols", _particleSymbols);
    fields("particleSystemsPack", _particleSystemsPack);

    fields("navigationArrowTemplate", NavigationArrowTemplate).Required();
    fields("questEnemyArrowTemplate", QuestEnemyArrowTemplate).Required();
    fields("hubrisAimTemplate", HubrisAimTemplate).Required();
    fields("telekinesisTemplate", TelekinesisTemplate).Required();
    fields("sliderBarTemplate", SliderBarTemplate).Required();
    fields("aimView", _aimView).Required();
    fields("livesView", _livesView).Required();
    fields("buffsViewTemplate", BuffsViewTemplate).Required();
    fields("bloodSplatterParticle", _bloodSplatterParticle).Required();
    fields("spawnOnDeathParticle", _spawnOnDeathParticle).Required();
    // The one template here that may be left unset, so code that uses it must allow for that.
    fields("hideMapEffectTemplate", HideMapEffectTemplate);

    fields("trailEffectPool", _trailEffectPool).Required();
    // This field and the next have the same type, so the compiler would not notice if their names
    // were swapped.
    fields("cautionEffectPool", _cautionEffectPool).Required();
    fields("groundAimEffectPool", _groundAimEffectPool).Required();
    fields("portalPool", _portalPool).Required();
    fields("healEffectPool", _healEffectPool).Required();
    fields("deathEffectPool", _deathEffectPool).Required();

    fields("invincibilityOutlineColor", _invincibilityOutlineColor);
    fields("hitFlash", HitFlash);
    fields("sounds", Sounds);
    fields("rendererData", _rendererData);
    fields("cameraZoomConfiguration", _cameraZoomConfiguration);
    fields("bossFraming", BossFraming);
    // At least one entry must be given, because the first one has a use of its own.
    fields("shakeOnHitSettings", _shakeOnHitSettings).NotEmpty();
}

} // namespace dravelund
