/*
 * Picks, once a frame, where the run's toasts may lie and shifts their layer there. LateUpdate
 * asks RestAt for the rectangle a toast would fill at a place, and IsClear tests it against the
 * figures projected through the camera and the rectangles and sticks listed by ScreenCover. The
 * choice is remembered in _place, which stands when no place passes. Tests are made in screen
 * pixels, while margins and the layer's offsets are in layout units.
 */
#include "ui/run/notifications/toast_placement.h"

#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/actor_components.h"
#include "kit/camera/camera_controller.h"
#include "kit/view/screen_cover.h"
#include "kit/view/view_components.h"

#include <algorithm>

namespace dravelund {
namespace {

// A figure is drawn about this share of its height wide, and no narrower than a common enemy.
constexpr float FigureWidthShare = 0.7f, FigureLeastWidth = 1;
// Its health bar and dash charges hang below its feet.
constexpr float FigureFootDepth = 0.6f;

// The width is 0.7 of the height but at least 1: a height of 2 gives 1.4, so 0.7 to each side of
// the feet, while a height of 1 would give 0.7 and is raised to 1.
Rect FigureOnScreen(const CameraController& camera, Vec2 feet, float height) {
    const float halfWidth = std::max(FigureLeastWidth, height * FigureWidthShare) / 2;
    return Rect::Between(camera.WorldToScreen(feet + Vec2(-halfWidth, -FigureFootDepth)),
                         camera.WorldToScreen(feet + Vec2(halfWidth, height)));
}

float HeightOf(Entity actor) {
    const auto* height = actor.TryGet<HeightComponent>();
    return height ? height->Height : 1;
}

} // namespace

void ToastPlacement::Describe(Fields& fields) {
    fields("rest", _rest).Required();
    fields("footMargin", _footMargin).AtLeast(0);
    fields("sideMargin", _sideMargin).AtLeast(0);
    fields("headGap", _headGap).AtLeast(0);
}

std::optional<Rect> ToastPlacement::RestAt(Place place) const {
    const RectTransform* layer = RectTransform::Of(&GetObject());
    const RectTransform* parent = layer ? layer->ParentRect() : nullptr;
    const RectTransform* resting = _rest ? RectTransform::Of(_rest.Get()) : nullptr;
    if (!parent || !resting || parent->Height() <= 0) return std::nullopt;
    const Rect area = parent->WorldBounds();
    // Pixels to a layout unit: a parent 720 units high and drawn 1440 pixels tall gives 2, so a
    // foot margin of 80 becomes 160 pixels.
    const float scale = area.Height / parent->Height();
    Rect rest = resting->WorldBounds();
    rest.X =
        place == Place::FootSide ? area.Max().x - _sideMargin * scale - rest.Width : area.Center().x - rest.Width / 2;
    if (place != Place::Head) {
        rest.Y = area.Y + _footMargin * scale;
        return rest;
    }
    // Just under the lowest of the HUD's panels in the upper half that stand above it.
    float top = area.Max().y;
    for (const Rect& panel : ScreenCover::Rects())
        if (panel.Center().y > area.Center().y && panel.X < rest.Max().x && rest.X < panel.Max().x)
            top = std::min(top, panel.Y);
    rest.Y = top - _headGap * scale - rest.Height;
    return rest;
}

std::vector<Rect> ToastPlacement::Figures() {
    std::vector<Rect> figures;
    if (!CameraController::Exists() || !WorldProvider::HasGameWorld()) return figures;
    const CameraController& camera = CameraController::GetInstance();
    if (const Entity hero = WorldProvider::Hero(); hero.IsAlive())
        figures.push_back(FigureOnScreen(camera, hero.Get<PositionComponent>().Position(), HeightOf(hero)));
    // The filter needs a world, so it is made at the first call that finds one and then kept.
    if (!_bosses) _bosses.emplace(WorldProvider::GameWorld());
    for (auto [boss, place] : *_bosses)
        figures.push_back(FigureOnScreen(camera, place.Position(), HeightOf(boss)));
    return figures;
}

bool ToastPlacement::IsClear(const Rect& toast) {
    const auto overlaps = [&toast](const Rect& other) { return other.Overlaps(toast); };
    return std::ranges::none_of(Figures(), overlaps) && std::ranges::none_of(ScreenCover::Rects(), overlaps) &&
           std::ranges::none_of(ScreenCover::Sticks(), overlaps);
}

// The first place that is clear, in that order; otherwise where the toasts already are.
void ToastPlacement::LateUpdate() {
    // RestAt fails for the same reasons at every place, so passing here lets the code below use
    // the layer, its parent and _rest unchecked.
    if (!RestAt(_place)) return;
    for (const Place place : {Place::Foot, Place::FootSide, Place::Head})
        if (const std::optional<Rect> rest = RestAt(place); rest && IsClear(*rest)) {
            _place = place;
            break;
        }
    // The layer moves by as much as its resting toast lies from the place.
    RectTransform& layer = *RectTransform::Of(&GetObject());
    const Rect area = layer.ParentRect()->WorldBounds();
    const float scale = area.Height / layer.ParentRect()->Height();
    // RestAt takes only the toast's size from its present bounds, never its position, so moving
    // the layer does not move the target and the shift settles at zero.
    const Vec2 shift = (RestAt(_place)->Min() - RectTransform::Of(_rest.Get())->WorldBounds().Min()) / scale;
    // Less than half a unit on both axes is left alone, which spares the layout needless changes.
    if (std::abs(shift.x) < 0.5f && std::abs(shift.y) < 0.5f) return;
    layer.SetOffsets(layer.OffsetMin() + shift, layer.OffsetMax() + shift);
}

} // namespace dravelund
