/*
 * Holds the camera's tuning and the arithmetic that goes with it: a zoom factor by enemy count,
 * and how far to lean and zoom so that a boss fits in view. Lean and Zoom share one test of
 * whether the boss is framed, and pick their screen shares by whether the view is taller than
 * wide.
 */
#include "kit/camera/camera_settings.h"

#include "engine/content/fields.h"
#include "kit/camera/camera_shaker.h"

#include <algorithm>
#include <cmath>

namespace dravelund {

void CameraZoomConfiguration::Pair::Describe(Fields& fields) {
    fields("countThreshold", CountThreshold).Positive();
    fields("cameraZoom", CameraZoom).Positive();
}

void CameraZoomConfiguration::Describe(Fields& fields) {
    fields("thresholds", Thresholds);
    // ZoomFor takes the first threshold above the count, which is the right one only in rising
    // order.
    fields.Check([this] { return std::ranges::is_sorted(Thresholds, {}, &Pair::CountThreshold); },
                 "the thresholds must rise");
}

float CameraZoomConfiguration::ZoomFor(int enemyCount) const {
    // With 50 giving 1.1 and 100 giving 1.3, a count of 49 gets 1.1 and 50 gets 1.3.
    for (const Pair& pair : Thresholds)
        if (enemyCount < pair.CountThreshold) return pair.CameraZoom;
    return 1;
}

void BossFraming::Shares::Describe(Fields& fields) {
    fields("upright", Upright).Between(0, 1);
    fields("wide", Wide).Between(0, 1);
}

void BossFraming::Describe(Fields& fields) {
    fields("hud", Hud);
    fields("heroFloor", HeroFloor);
    fields("margin", Margin).AtLeast(0);
    fields("mostZoom", MostZoom).AtLeast(1);
}

namespace {

// The boss's height stands in for its width: half of it may lie beyond a side edge. Feet above the
// top edge put it out of frame.
bool IsFramed(Vec2 viewSize, Vec2 rest, Vec2 bossFeet, float bossHeight) {
    const Vec2 half = viewSize / 2.f;
    return std::abs(bossFeet.x - rest.x) <= half.x + bossHeight / 2 && bossFeet.y <= rest.y + half.y;
}

} // namespace

float BossFraming::Lean(Vec2 viewSize, Vec2 rest, Vec2 heroFeet, Vec2 bossFeet, float bossHeight) const {
    const Vec2 half = viewSize / 2.f;
    const bool upright = viewSize.y > viewSize.x;
    if (!IsFramed(viewSize, rest, bossFeet, bossHeight)) return 0;
    const float clearTop = rest.y + half.y - viewSize.y * (upright ? Hud.Upright : Hud.Wide);
    // In an upright view 40 high centred on y = 0, a HUD share of 0.1 leaves clear space up to 16.
    // A boss 8 tall with its feet at 10 and a margin of 1 reaches 19, so 3 is needed.
    const float needed = bossFeet.y + bossHeight + Margin - clearTop;
    const float room = heroFeet.y - (rest.y - half.y) - viewSize.y * (upright ? HeroFloor.Upright : HeroFloor.Wide);
    // Room can be negative when the hero stands low, and clamp requires its upper bound not to lie
    // below the lower.
    return std::clamp(needed, 0.f, std::max(room, 0.f));
}

// The lean has room while the crown's height above the hero's feet is within the share of the view that neither the
// HUD nor the hero's floor takes, and that share grows with the zoom.
float BossFraming::Zoom(Vec2 viewSize, float restingHeight, Vec2 rest, Vec2 heroFeet, Vec2 bossFeet,
                        float bossHeight) const {
    if (!IsFramed(viewSize, rest, bossFeet, bossHeight) || restingHeight <= 0) return 1;
    const bool upright = viewSize.y > viewSize.x;
    const float free = 1 - (upright ? Hud.Upright + HeroFloor.Upright : Hud.Wide + HeroFloor.Wide);
    // No zoom could make room here, and the division below needs a share above 0.
    if (free <= 0) return MostZoom;
    const float reach = bossFeet.y + bossHeight + Margin - heroFeet.y;
    // A reach of 19 at a resting height of 30 with 0.6 free gives 19 / 18, about 1.06. Describe
    // keeps MostZoom at 1 or more, so the bounds stay in order.
    return std::clamp(reach / (restingHeight * free), 1.f, MostZoom);
}

void ShakeOnHitStruct::Describe(Fields& fields) {
    fields("damage", _damage).AtLeast(0);
    fields("shakingConfig", _shakingConfig).Required();
}

} // namespace dravelund
