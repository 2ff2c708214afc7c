/*
 * Chooses between the colour splitting and the mirage when the scene starts, hands one power
 * multiplier to the passive effects and watches the frame rate beside them. The choice is kept in
 * _activeEffect, which SmoothDisableEffects later fades. The frame-rate guard acts through the
 * stored preference, the same one the fish-eye subscribes to.
 */
#include "kit/post_processing/post_processing_controller.h"

#include "core/utils/fps_tracker.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "kit/post_processing/passive_effects.h"
#include "kit/post_processing/played_run.h"
#include "kit/post_processing/screen_effects.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/storage_service.h"

#include <algorithm>

namespace dravelund {

void PostProcessingController::Describe(Fields& fields) {
    fields("fishEyePost", _fishEyePost).Required();
    fields("vertigo", _vertigo).Required();
    fields("mirage", _mirage).Required();
    fields("chromaticAberration", _chromaticAberration).Required();
    fields("blackMatrix", _blackMatrix).Required();
    fields("minMeanFps", _minMeanFps);
    fields("minPower", _minPower);
    fields("maxPower", _maxPower);
    fields("perGamePower", _perGamePower);
}

void PostProcessingController::Inject(Container& container) {
    container.Inject(_run, _storage);
}

void PostProcessingController::Start() {
    StartRoutine(GuardFrameRate());
    ChooseEffect();
}

void PostProcessingController::ChooseEffect() {
    const int gamesStarted = _storage->User().Data().GamesStarted;
    const float draw = Random::Value();
    // Players with fewer than three started games get the colour splitting whatever the draw; from
    // the third on, a draw of 0.35 or less picks the mirage.
    if (gamesStarted < 3 || draw > 0.35f) {
        _mirage->DisableEffect();
        _activeEffect = &*_chromaticAberration;
    } else {
        _chromaticAberration->DisableEffect();
        _activeEffect = &*_mirage;
    }
    // Starting before the multipliers are set does no harm, because the effects read theirs afresh
    // at each write.
    _activeEffect->StartEffect();
    const float multiplier = PowerMultiplier();
    _fishEyePost->SetPowerMultiplier(multiplier);
    _mirage->SetPowerMultiplier(multiplier);
    _chromaticAberration->SetPowerMultiplier(multiplier);
}

float PostProcessingController::PowerMultiplier() const {
    if (!_run || _run->IsTutorialOrNone()) return 1;
    // With the default fields, 0 games give 0.1, 3 give 0.6, and 5 or more give 1. The lower bound
    // is applied last.
    return std::max(_minPower, std::min(_maxPower, _perGamePower * float(_storage->User().Data().GamesStarted)));
}

// Does nothing before ChooseEffect has run, as the pointer is still null.
void PostProcessingController::SmoothDisableEffects() {
    if (_activeEffect) _activeEffect->SmoothDisableEffect();
}

Routine PostProcessingController::GuardFrameRate() {
    for (;;) {
        co_await WaitForSeconds(2);
        // The mean is compared only once it is set, so the first checks cannot trip on a missing
        // value.
        if (FpsTracker::IsMeanSet() && FpsTracker::MeanFPS() < _minMeanFps) {
            _storage->Preferences().PostProcessing.SetValue(false);
            Log::Info("DISABLE POST PROCESSING. MEAN FPS: {0} < {1}", FpsTracker::MeanFPS(), _minMeanFps);
            // The guard ends after acting once, so it will not override a player who turns the
            // setting back on in this scene.
            co_return;
        }
    }
}

} // namespace dravelund
