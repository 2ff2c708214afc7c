/*
 * Turns blindness and blood moon events into tweens of the one black vignette that both share. The
 * tweens run on the global CoroutineRunner, so they do not depend on these systems and test at
 * each step that the vignette can still be reached. Blood moons are also kept in a list from rise
 * to set, so that a set can find what its own rise did.
 */
#include "ui/run/effects/darkening_systems.h"

#include "core/utils/coroutine_runner.h"
#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/vfx/blood_moon_view.h"
#include "kit/vfx/interface_effects.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "ui/run/hud/hud_panels.h"

#include <algorithm>

namespace dravelund {
namespace {

// The tweens outlive the run's interface, which may go before they end.
void SetVignette(float power) {
    if (GameplayGuiManager::Exists()) GameplayGuiManager::GetInstance().BlackVignette().SetPower(power);
}

} // namespace

void HandleBlindnessEventSystem::Run() {
    for (auto [entity, blindness] : _events) {
        VignetteController& vignette = GameplayGuiManager::GetInstance().BlackVignette();
        vignette.GetObject().SetActive(true);
        CoroutineRunner::Instance().StartRoutine(TweenExtensions::Progress(
            blindness.Seconds, [vignette = Ref<VignetteController>(&vignette), blindness](float t) {
                // Read at each step, so turning the screen midway switches the power: at t 0.5, a
                // wide power of 0.8 gives 0.4.
                const bool wide = OrientationTracker::Exists() && OrientationTracker::GetInstance().IsLandscape();
                if (vignette) vignette->SetPower(t * (wide ? blindness.WidePower : blindness.UprightPower));
            }));
    }
}

void HandleBloodMoonEventSystem::Run() {
    // Rises go before sets, so a moon whose two events come in the same run is already listed when
    // its set looks for it.
    for (auto [entity, rise] : _rises)
        Rise(rise);
    for (auto [entity, set] : _sets)
        Set(set);
}

void HandleBloodMoonEventSystem::Rise(const BloodMoonRiseEvent& rise) {
    if (!GameplayGuiManager::Exists()) return;
    const GameplayGuiManager& gui = GameplayGuiManager::GetInstance();
    Risen& risen = _risen.emplace_back(Risen{.Source = rise.Source});
    risen._bloodMoonView =
        Instantiator::Instance().Instantiate(Ref<BloodMoonView>(rise.Moon), &gui.RootCanvas().GetTransform());
    risen._bloodMoonView->Appear();
    // A darker vignette is left alone, and the flag stays false so that this moon's set will not
    // lighten it.
    if (gui.BlackVignette().Power > rise.VeilPower) return;
    risen._didSetBlackVignette = true;
    risen.VeilPower = rise.VeilPower;
    CoroutineRunner::Instance().StartRoutine(TweenExtensions::Progress(
        rise.Seconds, [power = rise.VeilPower](float progress) { SetVignette(progress * power); }));
}

void HandleBloodMoonEventSystem::Set(const BloodMoonSetEvent& set) {
    const auto risen = std::ranges::find(_risen, set.Source, &Risen::Source);
    if (risen == _risen.end()) return;
    if (risen->_bloodMoonView) risen->_bloodMoonView->Disappear();
    // The power is copied out because the entry is erased below while the tween still needs it.
    if (const float power = risen->VeilPower; std::exchange(risen->_didSetBlackVignette, false))
        CoroutineRunner::Instance().StartRoutine(
            TweenExtensions::ReverseProgress(set.Seconds, [power](float progress) { SetVignette(progress * power); }));
    _risen.erase(risen);
}

} // namespace dravelund
