#include "ui/comics/comic_controller.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace dravelund::comics {
namespace {

// Where that point of the camera's view meets the page's plane, z = 0.
std::optional<float> AcrossPage(const Camera& camera, Vec2 viewportPoint) {
    const Ray ray = camera.ViewportPointToRay(viewportPoint);
    if (std::abs(ray.Direction.z) <= 1e-6f) return std::nullopt;
    const float along = -ray.Origin.z / ray.Direction.z;
    if (along < 0) return std::nullopt;
    return (ray.Origin + ray.Direction * along).x;
}

} // namespace

void ComicController::Describe(Fields& fields) {
    fields("secondPartTime", _secondPartTime).AtLeast(0);
    fields("playableDirector", _playableDirector).Required();
    fields("camera", _camera);
    fields("page", _page);
    fields.Operation("OnShowPart", [this] { OnShowPart(); });
    fields.Operation("OnShowedFirstPart", [this] { OnShowedFirstPart(); });
    fields.Operation("OnShowComic", [this] { OnShowComic(); });
}

void ComicController::Play() const {
    _playableDirector->Play();
}

void ComicController::Pause() const {
    _playableDirector->Pause();
}

void ComicController::SetTime(float seconds) const {
    _playableDirector->SetTime(seconds);
}

// After the timeline has posed the camera for the frame. A view wider than the page is left as it is.
void ComicController::LateUpdate() {
    if (!_camera || !_page) return;
    const std::optional<float> left = AcrossPage(*_camera, {0, 0.5f}), right = AcrossPage(*_camera, {1, 0.5f});
    const Rect page = _page->WorldBounds();
    if (!left || !right || *right - *left >= page.Width) return;
    const float shift = std::max(page.Min().x - *left, 0.0f) + std::min(page.Max().x - *right, 0.0f);
    Transform& camera = _camera->GetTransform();
    camera.SetPosition(camera.Position() + Vec3(shift, 0, 0));
}

void ComicController::Disable() const {
    // The panels and the camera that the timeline poses lie below it, so its object stays on.
    _playableDirector->Pause();
    _playableDirector->SetEnabled(false);
}

} // namespace dravelund::comics
