/*
 * Puts each disease into effect in its Apply, called for a hero by the disease system. Some lower
 * a stat by an authored share through Reduce, some set a component on the hero that other code
 * acts on, and some work on the scene or the scenario world and ignore the hero. Each Describe
 * with fields of its own first calls the base one, which reads the id.
 */
#include "gameplay/combat/diseases/diseases.h"

#include "core/ecs/run_worlds.h"
#include "core/utils/screen_orientation_extensions.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/ecs/world.h"
#include "gameplay/abilities/stroke/stroke_ability_logic.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/diseases/decease_module.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/post_processing/passive_effects.h"
#include "kit/vfx/interface_effects.h"

namespace dravelund {
namespace {

constexpr float BlindnessFadeSeconds = 5;

// By a share of the stat's default.
template <class Stat>
void Reduce(Entity hero, float share) {
    // The share is authored as a positive loss and turned negative here: 0.2 takes 2 off a default
    // of 10.
    GenericStatModifier<Stat>(-share, StackingMethod::Multiplicative).Apply(hero);
}

} // namespace

void BlindnessDisease::Describe(Fields& fields) {
    BaseDisease::Describe(fields);
    fields("horizontalStrength", _horizontalStrength).Positive();
    fields("verticalStrength", _verticalStrength).Positive();
}

void BlindnessDisease::Apply(Entity, const DiseaseRun& run) {
    // Without the veil there is nothing to darken, so the disease has no effect in such a scene.
    if (!run.BlackVignette) return;
    // The object is switched on before the fade begins, as the steps below set nothing but its
    // power.
    run.BlackVignette->GetObject().SetActive(true);
    // The screen may turn while it darkens: each step takes the strength for its shape then.
    run.Routines.StartRoutine(TweenExtensions::Progress(
        BlindnessFadeSeconds, [vignette = Ref<VignetteController>(run.BlackVignette), wide = _horizontalStrength,
                               upright = _verticalStrength](float t) {
            // The veil may be gone before the fade ends, so each step checks it. With a strength
            // of 0.8 for the current shape, the step at 0.5 sets a power of 0.4.
            if (vignette) vignette->SetPower(t * (IsLandscape(GetScreenOrientation()) ? wide : upright));
        }));
}

void ContusionDisease::Apply(Entity hero, const DiseaseRun&) {
    // Sets the mode outright, so it replaces whatever mode the hero's component held.
    hero.Get<InputModificationComponent>().InputModificationEnum = InputModificationEnum::Inverse;
}

void DementiaDisease::Describe(Fields& fields) {
    BaseDisease::Describe(fields);
    // These bounds keep the modifier between -1 and 0: at 0 the disease changes nothing, and it
    // cannot turn into a gain. The other shares in the diseases below are bound alike.
    fields("experienceReduction", _experienceReduction).Between(0, 1);
}

// Has two parts: the loss of experience belongs to this hero entity, while the jumbling is a
// switch on one shared controller.
void DementiaDisease::Apply(Entity hero, const DiseaseRun&) {
    Reduce<ExperienceGainComponent>(hero, _experienceReduction);
    // The labels' jumbling is made on demand, in whichever scene is active.
    TextMixController::GetInstance().MixEnabled.SetValue(true);
}

void InsanityDisease::Describe(Fields& fields) {
    BaseDisease::Describe(fields);
    fields("enemies", _enemies).NotEmpty();
}

void InsanityDisease::Apply(Entity, const DiseaseRun& run) {
    // The waves are asked for through an entity of their own in the scenario world, not through
    // the hero. This comes before the check below, so they are set up even where the scene lacks
    // the colour split.
    run.Worlds.ScenarioWorld().NewEntity().Set(InsanityWavesComponent{_enemies});
    if (!run.Aberration) return;
    run.Aberration->OverrideTime(30);
    run.Aberration->OverridePower(2);
}

void KleptomaniaDisease::Describe(Fields& fields) {
    BaseDisease::Describe(fields);
    fields("goldDecrease", _goldDecrease).Between(0, 1);
}

void KleptomaniaDisease::Apply(Entity hero, const DiseaseRun&) {
    // Lowers the gain of coins and leaves those already held alone.
    Reduce<CoinsGainComponent>(hero, _goldDecrease);
}

void LamenessDisease::Describe(Fields& fields) {
    BaseDisease::Describe(fields);
    fields("speedReduction", _speedReduction).Between(0, 1);
}

void LamenessDisease::Apply(Entity hero, const DiseaseRun&) {
    Reduce<SpeedComponent>(hero, _speedReduction);
}

void StrabismusDisease::Describe(Fields& fields) {
    BaseDisease::Describe(fields);
    fields("abilityDirectionModifierEnum", _abilityDirectionModifierEnum);
}

void StrabismusDisease::Apply(Entity hero, const DiseaseRun&) {
    // The mode is authored, unlike the fixed one of ContusionDisease, and it too replaces what the
    // component held.
    hero.Get<AbilityDirectionModifierComponent>().AbilityDirectionModifierEnum = _abilityDirectionModifierEnum;
}

void StrokeDisease::Describe(Fields& fields) {
    BaseDisease::Describe(fields);
    fields("minInvokeTime", _minInvokeTime).Positive();
    fields("maxInvokeTime", _maxInvokeTime).Positive();
    // The strokes need this logic to do anything, so content without it is refused, while the two
    // times have just to be above zero.
    fields("strokeAbilityLogic", _strokeAbilityLogic).Required();
}

void StrokeDisease::Apply(Entity hero, const DiseaseRun&) {
    // Hands over the hero, both time limits and the logic; the timing itself is not kept here.
    AddStrokes(hero, _minInvokeTime, _maxInvokeTime, _strokeAbilityLogic);
}

void ThinSkinDisease::Describe(Fields& fields) {
    BaseDisease::Describe(fields);
    fields("maxHealthReduction", _maxHealthReduction).Between(0, 1);
}

void ThinSkinDisease::Apply(Entity hero, const DiseaseRun&) {
    // Works on the maximum alone; current health is not written here.
    Reduce<MaxHealthComponent>(hero, _maxHealthReduction);
}

} // namespace dravelund
