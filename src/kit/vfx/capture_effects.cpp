/*
 * Renders what lies beneath an effect into a square texture and shows it on a quad whose material
 * distorts it. CaptureEffect holds the camera, texture and renderer; the controllers prepare it
 * for a size, take one picture or leave the camera running, and then drive the material's numbers
 * from routines. Prepare has to come before a capture, because it makes the texture and fits the
 * camera to the quad. The open and zone effects do nothing visible while post-processing is off.
 */
#include "kit/vfx/capture_effects.h"

#include "core/ecs/clock/time_tracker.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"

#include <algorithm>
#include <cmath>

namespace dravelund {
namespace {

// Without a storage service this counts as off.
bool PostProcessingIsOn() {
    return StorageService::Exists() && StorageService::Instance().Preferences().PostProcessing.Value();
}

// Without a clock nothing counts as paused, so the effects still advance.
bool RunIsPaused() {
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    return clock && clock->IsPaused();
}

// From 0 towards 1 over `duration` seconds of the run, skipping paused frames; it never quite gives 1.
Routine Rise(float duration, std::function<void(float)> action) {
    for (float time = 0; time < duration;) {
        // Read once and used on both sides of the wait, so that a step which called the action
        // also adds its time, and a skipped one adds none.
        const bool paused = RunIsPaused();
        if (!paused) action(time / duration);
        co_await NextFrame();
        if (!paused) time += Time::Delta();
    }
}

} // namespace

void CaptureEffect::Describe(Fields& fields) {
    fields("camera", _camera).Required();
    fields("resolution", _resolution).AtLeast(1);
    fields("renderer", _renderer).Required();
}

void CaptureEffect::Prepare(float size, bool clamp) {
    // The resolution is in texels per world unit: 64 at size 2.5 gives 160. At size 40 it gives
    // 2560, which the clamp holds to 2048; without the clamp only the lower bound of 1 applies.
    int texels = static_cast<int>(float(_resolution) * size);
    if (clamp) texels = std::clamp(texels, 1, 2048);
    texels = std::max(texels, 1);
    // An existing texture is resized in place, so the material's binding is made only once.
    if (_renderTexture) {
        _renderTexture->Resize({texels, texels});
    } else {
        _renderTexture = std::make_shared<RenderTexture>(Vec2i(texels));
        Look().SetTexture("_MainTex", _renderTexture);
    }
    _renderer->GetTransform().SetLocalScale(size);
    // An orthographic size is half the height of the view, so a quad of size 6 needs 3 for the
    // picture to cover exactly its area.
    _camera->SetOrthographicSize(size / 2);
    // What lies under the effect: the hero, the numbers and hostile shots above it are never bent into it.
    _camera->SetCeiling(SortKey{_renderer->Layer(), _renderer->SortingOrder(), _renderer->GetTransform().Position().z});
}

// Leaves the camera off, so the picture stays as it was at this moment.
void CaptureEffect::CaptureOnce() const {
    _camera->SetTargetTexture(_renderTexture);
    _camera->Render();
    _camera->SetTargetTexture(nullptr);
    _camera->SetEnabled(false);
}

void CaptureEffect::KeepCapturing() const {
    _camera->SetTargetTexture(_renderTexture);
    _camera->SetEnabled(true);
}

void CaptureEffect::StopCapturing() const {
    _camera->SetTargetTexture(nullptr);
    _camera->SetEnabled(false);
}

void CaptureEffect::Release() {
    if (_renderTexture) _renderTexture->Release();
}

Material& CaptureEffect::Look() const {
    return _renderer->OwnMaterial();
}

void BlackHoleEffectController::Initialize(float size) {
    // Small changes keep the present set-up: going from 4 to 4.05 reuses it, going to 4.5 prepares
    // it again.
    if (!_capture.Texture() || std::abs(_setupRenderTextureSize - size) > 0.1f) {
        _capture.Prepare(size, false);
        _setupRenderTextureSize = size;
    }
    _capture.KeepCapturing();
    _capture.Look().SetFloat("_Power", 1);
}

// Writes after each wait, beginning with `from`: 1 to 0 over 2 seconds stands at 0.75 after half a
// second. The loop stops short of the end, so the last line sets `to` exactly, and at once if the
// duration is 0.
Routine BlackHoleEffectController::PowerEffectCoroutine(float from, float to, float duration) {
    for (float time = 0; time < duration; time += Time::Delta()) {
        co_await TimeTracker::CoroutineYield();
        _capture.Look().SetFloat("_Power", from + (to - from) * time / duration);
    }
    _capture.Look().SetFloat("_Power", to);
}

void TwistEffectController::Describe(Fields& fields) {
    _capture.Describe(fields);
    fields("twirlPower", _twirlPower);
    fields("keepCapturing", _keepCapturing);
}

void TwistEffectController::Initialize(float size) {
    if (!_capture.Texture() || std::abs(_setupRenderTextureSize - size) > 0.1f) {
        _capture.Prepare(size, false);
        _setupRenderTextureSize = size;
    }
    // The capture is renewed even when the size has not changed, since the surroundings may have.
    if (_keepCapturing)
        _capture.KeepCapturing();
    else
        _capture.CaptureOnce();
}

void TwistEffectController::Expand(float size, float expandDuration, float twirlDuration) {
    // The extra unit lets quad and picture reach half a unit past the asked size on each side.
    Initialize(size + 1);
    _capture.Renderer().SetEnabled(true);
    // The routines keep a reference to this material, so it has to outlive them.
    Material& look = _capture.Look();
    StartRoutine(Progress(expandDuration, [&look](float share) { look.SetFloat("_Radius", 0.5f * share); }));
    // Radius and twist run side by side on their own durations: with 1 and 2 seconds, the radius
    // is full when the twist is at half its power.
    StartRoutine(Progress(twirlDuration, [&look, this](float share) { look.SetFloat("_Power", _twirlPower * share); }));
    StartRoutine(Turn(twirlDuration));
}

// The speed climbs from 0 to 15 degrees a second, so 2 seconds turn the quad by about 15 degrees
// in all.
Routine TwistEffectController::Turn(float twirlDuration) {
    Transform& quad = _capture.Renderer().GetTransform();
    co_await Progress(twirlDuration, [&quad](float share) {
        // Degrees a step, the way of rising angles.
        quad.SetLocalAngle(quad.LocalAngle() + share * 15 * Time::Delta() * 0.017453292f);
    });
}

void TwistEffectController::Shrink(float duration) {
    _capture.Renderer().SetEnabled(true);
    Material& look = _capture.Look();
    // Closing starts from the radius the material holds now, so one of 0.3 shrinks from 0.3 and
    // not from 0.5. A material without that number counts as 0.
    const float radius = look.Has("_Radius") ? look.GetFloat("_Radius") : 0;
    StartRoutine(ReverseProgress(duration, [&look, radius, this](float share) {
        look.SetFloat("_Radius", radius * share);
        look.SetFloat("_Power", _twirlPower * share);
    }));
}

void TwistEffectController::DisableEffect() {
    // A single capture has already turned the camera off by itself.
    if (_keepCapturing) _capture.StopCapturing();
    _capture.Renderer().SetEnabled(false);
    _capture.Look().SetFloat("_Radius", 0);
    _capture.Look().SetFloat("_Power", 0);
}

// Unlike Rise, this finishes with exactly 1, so the action's end state is reached. A duration of 0
// gives that 1 alone.
Routine TwistEffectController::Progress(float duration, std::function<void(float)> action) {
    for (float time = 0;;) {
        if (time >= duration) {
            action(1);
            co_return;
        }
        const bool paused = RunIsPaused();
        if (!paused) action(time / duration);
        co_await NextFrame();
        if (!paused) time += Time::Delta();
    }
}

Routine TwistEffectController::ReverseProgress(float duration, std::function<void(float)> action) {
    // The closing 1 of Progress becomes 0 here, so a shrink ends at exactly nothing.
    co_await Progress(duration, [action = std::move(action)](float share) { action(1 - share); });
}

void OpenVfxController::Describe(Fields& fields) {
    _capture.Describe(fields);
    fields("audioClipData", _audioClipData);
}

void OpenVfxController::OnEnable() {
    // The sound does not depend on the post-processing setting, unlike Initialize and Expand.
    if (_audioClipData) AudioManager::PlayAudioClip(_audioClipData, nullptr, GetTransform().Position());
}

void OpenVfxController::Initialize(float size) {
    if (!PostProcessingIsOn()) return;
    _capture.Prepare(size, true);
    _capture.CaptureOnce();
    // Hidden until Open shows it, so the flat picture is not seen before the opening starts.
    _capture.Renderer().SetEnabled(false);
}

void OpenVfxController::Expand(float duration) {
    if (!PostProcessingIsOn()) return;
    _capture.Renderer().SetEnabled(false);
    StartRoutine(Open(duration));
}

Routine OpenVfxController::Open(float duration) {
    co_await NextFrame();
    co_await NextFrame();
    _capture.Renderer().SetEnabled(true);
    co_await Rise(duration, [this](float share) { SetOpenRadius(share); });
}

void OpenVfxController::SetOpenRadius(float radius) {
    _capture.Look().SetFloat("_OpenRadius", radius);
}

void ExpandZoneVfxController::Initialize(float size) {
    if (PostProcessingIsOn()) {
        _capture.Prepare(size, true);
        _capture.CaptureOnce();
    }
    // Hidden with the setting off as well, when the quad has not been prepared.
    _capture.Renderer().SetEnabled(false);
}

void ExpandZoneVfxController::Expand(float duration) {
    if (!PostProcessingIsOn()) return;
    _capture.Renderer().SetEnabled(false);
    StartRoutine(Spread(duration));
    StartRoutine(Fade(duration));
}

Routine ExpandZoneVfxController::Spread(float duration) {
    co_await NextFrame();
    co_await NextFrame();
    _capture.Renderer().SetEnabled(true);
    // Both numbers grow together: halfway through, the length is 0.5 and the power 5.
    co_await Rise(duration, [this](float share) {
        SetLength(share);
        SetPower(10 * share);
    });
}

Routine ExpandZoneVfxController::Fade(float duration) {
    SetAlpha(1);
    co_await WaitForSeconds(duration / 2);
    // The fade ends 0.1 seconds before the duration does: 3 seconds hold full alpha for 1.5 and
    // fade over 1.4. Durations of less than 0.2 have no fade and stay at full alpha.
    const float left = duration / 2 - 0.1f;
    if (left <= 0) co_return;
    co_await Rise(left, [this](float share) { SetAlpha(1 - share); });
}

void ExpandZoneVfxController::SetLength(float length) {
    _capture.Look().SetFloat("_Length", length);
}

void ExpandZoneVfxController::SetAlpha(float alpha) {
    _capture.Look().SetFloat("_Alpha", alpha);
}

void ExpandZoneVfxController::SetPower(float power) {
    _capture.Look().SetFloat("_Power", power);
}

} // namespace dravelund
