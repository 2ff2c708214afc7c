#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/singleton.h"
#include "engine/content/asset.h"
#include "engine/render/screen.h"
#include "kit/post_processing/lens.h"

#include <optional>
#include <string_view>

namespace dravelund {

namespace engine {
class Camera;
class Material;
} // namespace engine
class CameraShaker;

// The run's camera: how much it shows, where its view lies in the world, and its zooms. The follow moves this object
// and a shake moves the camera within it, so the camera belongs at the origin of a child. See presentation/camera/rig.
class CameraController : public Singleton<CameraController> {
public:
    enum class ScreenSide { Top, Right, Bottom, Left };

    void Describe(Fields& fields) override;

    // From the centre of the view to its edge along the screen's long side, at zoom 1, in world units.
    float mapSize = 27;

    // Before the worlds start, and after they have ended.
    void Initialize();
    void Dispose();

    // The view as the last frame left it. Its edges count as inside.
    Vec2 LeftBottom() const { return _leftBottom; }
    Vec2 RightTop() const { return _rightTop; }
    float WorldSpaceWidth() const { return _rightTop.x - _leftBottom.x; }
    float WorldSpaceHeight() const { return _rightTop.y - _leftBottom.y; }
    // How tall the view is at the resting zoom factor of 1, at the present shape.
    float RestingHeight() const { return 2 * _defaultCameraSize; }
    // A point of the field in pixels from the screen's lower left, as the view that the last frame left fills the
    // screen.
    Vec2 WorldToScreen(Vec2 point) const {
        return (point - _leftBottom) / (_rightTop - _leftBottom) * Vec2(Screen::Size());
    }
    // Where a point of the field is drawn on the screen, in pixels from the lower left: as WorldToScreen, and then
    // bent by the camera's lens pass while that runs. Of a box, the box that holds it as drawn.
    Vec2 DrawnOnScreen(Vec2 point) const;
    Rect DrawnOnScreen(const Rect& area) const;
    bool IsInsideFOV(Vec2 point) const {
        return point.x >= _leftBottom.x && point.x <= _rightTop.x && point.y >= _leftBottom.y && point.y <= _rightTop.y;
    }

    Vec2 GetRandomPositionInsideScreenView() const;
    // In a band `width` deep that begins `margin` beyond an edge and reaches round both of its corners.
    Vec2 GetRandomPositionOutsideOfScreenView(float margin = 1, float width = 1.5f) const;
    Vec2 GetRandomPositionOutsideOfScreenViewBySide(ScreenSide side, float margin, float width) const;

    // Moves the resting zoom factor; above 1 shows more. Dropped while any zoom runs. Waits out pauses.
    void SetTargetZoomInOut(float targetZoom, float duration);
    // To `power` times the present size and back to rest, in place of any zoom that runs. Waits out pauses.
    void ZoomInOut(float power, float duration);
    // To an orthographic size, where it stays, in place of any zoom that runs. Goes on during pauses.
    void ZoomTo(float size, float duration);
    // From the start of a ZoomTo until one runs to its end.
    bool IsZooming() const { return _isZooming; }
    // The present orthographic size.
    float GetZoom() const;

    // The vignette material's property that SetVignettePower writes, unchanged.
    static constexpr std::string_view Power = "_VignettePower";
    void SetVignettePower(float power) const;
    dravelund::CameraShaker& CameraShaker() const;

private:
    void Update() override { RefreshView(); }
    void RefreshView();
    std::optional<Lens> ShownLens() const;
    void HandleOrientationChangedEvent(ScreenOrientation orientation);
    Routine MoveToTargetZoom(float duration);
    Routine Pulse(float power, float duration);
    Routine MoveToSize(float size, float duration);

    Ref<Camera> _camera;
    // Of the camera's passes, those that bend the picture as a Lens.
    std::string _lensPass, _drainPass;
    Ref<dravelund::CameraShaker> _cameraShaker;
    AssetRef<Material> _vignetteMaterial;

    Vec2 _leftBottom, _rightTop;
    float _defaultCameraSize = 0; // At zoom 1.
    float _cameraSize = 0;        // At rest.
    float _cameraZoom = 1;
    float _targetZoom = 1;
    bool _isZooming = false;
    ExCoroutine _zoom{this};
};

} // namespace dravelund
