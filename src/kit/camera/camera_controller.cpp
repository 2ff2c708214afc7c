/*
 * Sizes the run's camera for the screen's shape, runs its zooms and answers where things lie in
 * view or on screen. Initialize sets the size and the view's corners, which Update then refreshes
 * each frame and the position queries read. A single coroutine slot holds whichever zoom is
 * running. The resting size is the default size for the orientation times the zoom factor, while
 * pulses and ZoomTo change only the camera's present size.
 */
#include "kit/camera/camera_controller.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_space.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "kit/camera/camera_shaker.h"
#include "shell/widgets/orientation/orientation_tracker.h"

namespace dravelund {
namespace {

// SetTargetZoomInOut ignores a change of the zoom factor smaller than this.
constexpr float SmallestZoomChange = 0.01f;
constexpr float ResumedZoomDuration = 2;

Vec2 RandomPointBetween(Vec2 min, Vec2 max) {
    const float x = Random::Range(min.x, max.x);
    return {x, Random::Range(min.y, max.y)};
}

// Without a tracker the run counts as not paused.
bool IsRunPaused() {
    return TimeTracker::Instance() && TimeTracker::Instance()->IsPaused();
}

} // namespace

void CameraController::Describe(Fields& fields) {
    fields("mapSize", mapSize).Positive();
    fields("camera", _camera).Required();
    fields("lens", _lensPass);
    fields("drain", _drainPass);
    fields("cameraShaker", _cameraShaker).Required();
    fields("vignetteMaterial", _vignetteMaterial).Required();
}

void CameraController::Initialize() {
    // The vignette material is an asset and not this object's own, so its power is cleared both
    // here and in Dispose.
    SetVignettePower(0);
    OrientationTracker& tracker = OrientationTracker::GetInstance();
    tracker.OrientationChangedEvent.Subscribe(this, &CameraController::HandleOrientationChangedEvent);
    // The subscription covers later changes; the present orientation has to be applied by hand.
    HandleOrientationChangedEvent(tracker.ScreenOrientation());
    RefreshView(); // What spawns in the first frame must already land out of sight.
}

void CameraController::Dispose() {
    SetVignettePower(0);
    if (OrientationTracker::Exists()) OrientationTracker::GetInstance().OrientationChangedEvent.Unsubscribe(this);
}

void CameraController::RefreshView() {
    _leftBottom = _camera->ViewportToWorldPoint({0, 0, 0});
    _rightTop = _camera->ViewportToWorldPoint({1, 1, 0});
}

void CameraController::HandleOrientationChangedEvent(ScreenOrientation orientation) {
    // A running zoom works towards a size reckoned for the old shape. It must also be stopped for
    // the SetTargetZoomInOut call below, which does nothing while a zoom runs.
    _zoom.Stop();
    if (orientation == ScreenOrientation::LandscapeLeft) {
        const Vec2 screen = Screen::Size();
        // An orthographic size is half the view's height, while mapSize runs along the long side.
        // On a 1920 by 1080 screen 27 gives 27 * 1080 / 1920 = 15.19, which shows 27 units to
        // either side. Upright, the height is the long side and mapSize serves as it is.
        _defaultCameraSize = mapSize * screen.y / screen.x;
        WorldSpace::RescaleHorizontal();
    } else {
        _defaultCameraSize = mapSize;
        WorldSpace::RescaleVertical();
    }
    _cameraSize = _defaultCameraSize * _cameraZoom;
    _camera->SetOrthographicSize(_cameraSize);
    // Takes up the way to the target factor again if the stop above cut it short; if the factor is
    // already there, the call does nothing.
    SetTargetZoomInOut(_targetZoom, ResumedZoomDuration);
}

// Empty while neither pass is shown, which callers take as an unbent picture. A pass with an empty
// name, or one the camera lacks, counts as not shown.
std::optional<Lens> CameraController::ShownLens() const {
    const auto shown = [this](const std::string& name) -> const Material* {
        const RendererFeature* pass =
            _camera->Passes() && !name.empty() ? _camera->Passes()->FindFeature(name) : nullptr;
        return pass && pass->IsShown() ? &*pass->Look : nullptr;
    };
    const Material *drain = shown(_drainPass), *bulge = shown(_lensPass);
    if (!drain && !bulge) return std::nullopt;
    return Lens(drain, bulge, Time::Now());
}

Vec2 CameraController::DrawnOnScreen(Vec2 point) const {
    const Vec2 screen = Screen::Size(), flat = WorldToScreen(point);
    const std::optional<Lens> lens = ShownLens();
    // The lens works in shares of the screen, so pixels are divided by its size and multiplied
    // back afterwards.
    return lens ? lens->Drawn(flat / screen) * screen : flat;
}

Rect CameraController::DrawnOnScreen(const Rect& area) const {
    const Vec2 screen = Screen::Size();
    const std::optional<Lens> lens = ShownLens();
    // The bend curves the box's sides, so their middles count as well as its corners.
    Vec2 min(std::numeric_limits<float>::max()), max(-min);
    // Nine points are tried: for a box 4 wide and 2 high, x at 0, 2 and 4 and y at 0, 1 and 2 from
    // its lower left.
    for (const float x : {0.f, 0.5f, 1.f})
        for (const float y : {0.f, 0.5f, 1.f}) {
            const Vec2 flat = WorldToScreen(area.Min() + area.Size() * Vec2(x, y));
            const Vec2 drawn = lens ? lens->Drawn(flat / screen) * screen : flat;
            min = glm::min(min, drawn);
            max = glm::max(max, drawn);
        }
    return Rect::Between(min, max);
}

Vec2 CameraController::GetRandomPositionInsideScreenView() const {
    return RandomPointBetween(_leftBottom, _rightTop);
}

Vec2 CameraController::GetRandomPositionOutsideOfScreenView(float margin, float width) const {
    // The upper bound is left out, so this draws 0 to 3, the four sides of the enum.
    return GetRandomPositionOutsideOfScreenViewBySide(static_cast<ScreenSide>(Random::Range(0, 4)), margin, width);
}

Vec2 CameraController::GetRandomPositionOutsideOfScreenViewBySide(ScreenSide side, float margin, float width) const {
    // With the right edge at x = 10, a margin of 1 and a width of 1.5, the right side yields x
    // from 11 to 12.5, and y from 2.5 below the view to 2.5 above it.
    const Vec2 innerMin = _leftBottom - margin, innerMax = _rightTop + margin;
    const Vec2 outerMin = innerMin - width, outerMax = innerMax + width;
    switch (side) {
    case ScreenSide::Top: return RandomPointBetween({outerMin.x, innerMax.y}, outerMax);
    case ScreenSide::Right: return RandomPointBetween({innerMax.x, outerMin.y}, outerMax);
    case ScreenSide::Bottom: return RandomPointBetween(outerMin, {outerMax.x, innerMin.y});
    case ScreenSide::Left: return RandomPointBetween(outerMin, {innerMin.x, outerMax.y});
    }
    return {};
}

void CameraController::SetTargetZoomInOut(float targetZoom, float duration) {
    // A dropped request is not kept for later, and _targetZoom holds on to the earlier target.
    if (_zoom.IsRunning() || std::abs(targetZoom - _cameraZoom) < SmallestZoomChange) return;
    _targetZoom = targetZoom;
    _zoom.Start(MoveToTargetZoom(duration));
}

void CameraController::ZoomInOut(float power, float duration) {
    _zoom.Start(Pulse(power, duration));
}

void CameraController::ZoomTo(float size, float duration) {
    _zoom.Start(MoveToSize(size, duration));
}

Routine CameraController::MoveToTargetZoom(float duration) {
    // The size starts from what the camera shows now, which after a ZoomTo or a broken-off pulse
    // is not the resting size, so the picture doesn't jump.
    const float startZoom = _cameraZoom, startSize = GetZoom(), targetSize = _defaultCameraSize * _targetZoom;
    for (float time = 0; time < duration; time += Time::Delta()) {
        // Time is not added up in here, so a pause doesn't use up the duration.
        while (IsRunPaused())
            co_await NextFrame();
        _cameraZoom = Lerp(startZoom, _targetZoom, time / duration);
        _cameraSize = Lerp(startSize, targetSize, time / duration);
        _camera->SetOrthographicSize(_cameraSize);
        co_await NextFrame();
    }
}

Routine CameraController::Pulse(float power, float duration) {
    const float half = duration / 2;
    // Both targets are fixed before the first half begins. From a size of 20, a power of 1.1 heads
    // for 22, and the second half heads for the resting size, even if a ZoomTo had left the camera
    // elsewhere.
    for (const float target : std::array{GetZoom() * power, _cameraSize}) {
        const float start = GetZoom();
        for (float time = 0; time < half; time += Time::Delta()) {
            co_await TimeTracker::CoroutineYield();
            _camera->SetOrthographicSize(Lerp(start, target, time / half));
        }
    }
}

Routine CameraController::MoveToSize(float size, float duration) {
    _isZooming = true;
    // _cameraSize is left alone, so a later pulse or a turn of the screen brings the resting size
    // back.
    co_await OrsikTweenExtensions::DoFloat(GetZoom(), size, duration,
                                           [this](float value) { _camera->SetOrthographicSize(value); });
    _isZooming = false;
}

float CameraController::GetZoom() const {
    return _camera->OrthographicSize();
}

void CameraController::SetVignettePower(float power) const {
    _vignetteMaterial->SetFloat(Power, power);
}

CameraShaker& CameraController::CameraShaker() const {
    return *_cameraShaker;
}

} // namespace dravelund
