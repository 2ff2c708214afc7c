#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

#include <memory>

namespace dravelund::engine {

class ForwardRendererData;
class RenderTexture;

struct Ray {
    Vec3 Origin{};
    Vec3 Direction{};
};

// Looks along its object's +z, with x to the right and y up. The main camera fills the screen; an enabled camera with
// a target texture draws into that every frame, before the main one.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    // Of those without a target texture, the one of the greatest depth that has been enabled longest. False when there
    // is none. A scene laid over another gives its camera a greater depth.
    static Ref<Camera> Main();
    static std::vector<Ref<Camera>> AllEnabled();

    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // An orthographic camera with a negative `near` sees what is behind it too.
    void SetClipPlanes(float near, float far);

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    AssetRef<ForwardRendererData> Passes() const { return _renderer; }

    // It draws only what would be drawn before this: an effect that shows what lies under it must see neither itself
    // nor what is drawn over it.
    std::optional<SortKey> Ceiling() const { return _ceiling; }
    void SetCeiling(std::optional<SortKey> ceiling) { _ceiling = ceiling; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    // Draws into the target texture now, enabled or not. Does nothing while drawing is off.
    void Render() const;

    Vec2i PixelSize() const;
    float Aspect() const;

    // The viewport runs from (0, 0) to (1, 1), the screen in pixels; in both, z is the distance ahead of the camera.
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / Vec2(PixelSize())); }

    Mat4 WorldToClip() const;
    // Holds the x and y of everything that it can see.
    Rect ViewBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 HalfViewAt(float distance) const;
    float Near() const;

    bool _orthographic = true;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _near = -1000;
    float _far = 1000;
    Color _background = Color::Black;
    int _depth = 0;
    AssetRef<ForwardRendererData> _renderer;
    std::shared_ptr<RenderTexture> _target;
    std::optional<SortKey> _ceiling;
};

} // namespace dravelund::engine
