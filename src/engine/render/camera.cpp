/*
 * Turns points between the world, the viewport and the screen, and builds the matrix for drawing.
 * These take the extent of the view from HalfViewAt, and the object's position and rotation
 * without its scale, so that what is drawn and what is pointed at agree. Enabled cameras sit in
 * one list per application, in the order of enabling, from which Main picks.
 */
#include "engine/render/camera.h"

#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "engine/render/display.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace dravelund::engine {
namespace {

constexpr float NearestInPerspective = 0.01f;

std::vector<Ref<Camera>>& EnabledCameras() {
    return PerApplication<std::vector<Ref<Camera>>, Camera>();
}

} // namespace

void Camera::Describe(Fields& fields) {
    fields("orthographic", _orthographic);
    fields("orthographicSize", _orthographicSize).Positive();
    fields("fieldOfView", _fieldOfView).Between(1, 179);
    fields("near", _near);
    fields("far", _far);
    fields("background", _background);
    fields("depth", _depth);
    fields("renderer", _renderer);
    // Near() and not _near, because a perspective camera raises it to at least 0.01.
    fields.Check([this] { return Near() < _far; }, "`near` must be less than `far`");
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    // On equal depths the strict comparison keeps the earlier one in the list.
    for (const Ref<Camera>& camera : EnabledCameras())
        if (camera && !camera->_target && (!main || camera->_depth > main->_depth)) main = camera;
    return main;
}

std::vector<Ref<Camera>> Camera::AllEnabled() {
    return EnabledCameras();
}

void Camera::SetClipPlanes(float near, float far) {
    _near = near;
    _far = far;
}

void Camera::Render() const {
    if (!_target) throw Error("Only a camera with a target texture can draw out of turn");
    Display::DrawIntoTexture(*this);
}

Vec2i Camera::PixelSize() const {
    return _target ? _target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

float Camera::Near() const {
    return _orthographic ? _near : std::max(_near, NearestInPerspective);
}

// An orthographic size of 5 at 16:9 gives about (8.89, 5) at any distance. In perspective, a field
// of view of 90 gives half a height of 2 at a distance of 2.
Vec2 Camera::HalfViewAt(float distance) const {
    return Vec2(Aspect(), 1) * (_orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * Deg2Rad / 2));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfViewAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    // The conjugate undoes a unit rotation. In perspective, a point behind the camera comes out
    // mirrored in x and y, which its negative z tells.
    const Vec3 local = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
    return {(Vec2(local) / HalfViewAt(local.z) + 1.0f) / 2.0f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Orthographic rays all run straight ahead; perspective ones lean by their offset at a
    // distance of 1.
    const Vec2 slope = _orthographic ? Vec2() : (point * 2.0f - 1.0f) * HalfViewAt(1);
    return {ViewportToWorldPoint({point, Near()}), GetTransform().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Mat4 Camera::WorldToClip() const {
    // A frustum is given by its edges on the near plane.
    const Vec2 half = HalfViewAt(Near());
    const Mat4 projection = _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near(), _far)
                                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near(), _far);
    const Mat4 turn = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
    // glm::translate multiplies on the right, so points are moved before they are turned.
    return projection * glm::translate(turn, -GetTransform().Position());
}

Rect Camera::ViewBounds() const {
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 choose x, y and depth: corner 6 is left, top and far. With a turned
        // camera, any of the eight may be the outermost.
        const Vec2 point = ViewportToWorldPoint({corner & 1, corner >> 1 & 1, corner & 4 ? _far : Near()});
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

} // namespace dravelund::engine
