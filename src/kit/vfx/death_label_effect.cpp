/*
 * Plays the overlay as a set of routines that run side by side. ShowEffect makes the canvas
 * opaque, starts the sound and then two chains: Show, which belongs to the component and drives
 * the label, flash, backdrop and final fade, and DuckSound, which runs on the shared host and
 * touches nothing but mixer groups. Nothing waits for the whole to finish.
 */
#include "kit/vfx/death_label_effect.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/coroutine_runner.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {
namespace {

constexpr std::array DuckedGroups{AudioMixerConstants::AbilitiesSfxVolumeGroup, AudioMixerConstants::MusicVolumeGroup};

// Asks volumeOf once for each group, so a caller can give one level to all or a level of its own
// to each. Without an AudioManager it does nothing, which matters to a routine that may still tick
// after the label has gone.
void SetDuckedGroups(const std::function<float(std::string_view)>& volumeOf) {
    if (!AudioManager::Exists()) return;
    const AudioMixerController mixer = AudioManager::GetInstance().MixerController();
    for (const char* group : DuckedGroups)
        mixer.SetGroupVolume(group, volumeOf(group));
}

} // namespace

void DeathLabelEffect::Describe(Fields& fields) {
    fields("canvasGroup", _canvasGroup).Required();
    fields("labelTransform", _labelTransform).Required();
    fields("labelScaleDuration", _labelScaleDuration).AtLeast(0);
    fields("startScale", _startScale);
    fields("targetScale", _targetScale);
    fields("canvasDelay", _canvasDelay).AtLeast(0);
    fields("redImage", _redImage).Required();
    fields("redImageDuration", _redImageDuration).AtLeast(0);
    fields("redImageDelay", _redImageDelay).AtLeast(0);
    fields("blackImage", _blackImage).Required();
    fields("blackDelay", _blackDelay).AtLeast(0);
    fields("duration", _duration).AtLeast(0);
    fields("audio", _audio);
    fields("audioUpLerp", _audioUpLerp).AtLeast(0);
}

void DeathLabelEffect::ShowEffect() {
    _canvasGroup->SetAlpha(1);
    if (_audio) _audio->Play();
    // With the default fields the groups stay down for 0.3 + 0.8 = 1.1 seconds, then take 1 second
    // to climb.
    CoroutineRunner::Instance().StartRoutine(DuckSound(_canvasDelay + _duration, _audioUpLerp));
    StartRoutine(Show());
}

Routine DeathLabelEffect::DuckSound(float duckSeconds, float restoreSeconds) {
    SetDuckedGroups([](std::string_view) { return DuckedVolume; });
    co_await TimeTracker::WaitForSeconds(duckSeconds);
    co_await TweenExtensions::Progress(restoreSeconds, [](float t) {
        // The switched volume is read again at every step, so a sound switch flipped during the
        // climb counts at once. At t = 0.5 a group has half of it.
        SetDuckedGroups([t](std::string_view group) { return AudioManager::SwitchedGroupVolume(group) * t; });
    });
}

Routine DeathLabelEffect::Show() {
    StartRoutine(ShowBlackBackdrop());
    StartRoutine(TweenExtensions::Scale(_labelTransform, _startScale, _targetScale, _labelScaleDuration));
    StartRoutine(FlashRed());
    co_await WaitForSeconds(_canvasDelay);
    co_await TweenExtensions::ReverseProgress(_duration, [this](float f) { _canvasGroup->SetAlpha(f); });
}

Routine DeathLabelEffect::ShowBlackBackdrop() {
    // An earlier showing leaves the backdrop enabled, so it has to be hidden again before the
    // delay.
    _blackImage->SetEnabled(false);
    co_await TimeTracker::WaitForSeconds(_blackDelay);
    _blackImage->SetEnabled(true);
}

Routine DeathLabelEffect::FlashRed() {
    co_await TimeTracker::WaitForSeconds(_redImageDelay);
    // The last flash left the alpha at 0; only the image's hue is kept.
    const Color start = _redImage->GetColor().WithAlpha(1);
    co_await TweenExtensions::Color(_redImage, start, start.WithAlpha(0), _redImageDuration);
}

} // namespace dravelund
