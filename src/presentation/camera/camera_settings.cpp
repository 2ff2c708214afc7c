/*
 * Reads the camera's zoom steps and hit shakes from content, and picks the zoom for a number of
 * enemies.
 */
#include "presentation/camera/camera_settings.h"

#include "engine/content/fields.h"
#include "presentation/camera/camera_shaker.h"

namespace dravelund {

void CameraZoomConfiguration::Pair::Describe(Fields& fields) {
    fields("countThreshold", CountThreshold).Positive();
    fields("cameraZoom", CameraZoom).Positive();
}

void CameraZoomConfiguration::Describe(Fields& fields) {
    fields("thresholds", Thresholds);
    fields.Check([this] { return std::ranges::is_sorted(Thresholds, {}, &Pair::CountThreshold); },
                 "the thresholds must rise");
}

float CameraZoomConfiguration::ZoomFor(int enemyCount) const {
    // The first threshold above the count wins, so the order matters. With 10 giving 0.9 and 20
    // giving 0.8, 9 enemies get 0.9, 10 get 0.8 and 20 get 1.
    for (const Pair& pair : Thresholds)
        if (enemyCount < pair.CountThreshold) return pair.CameraZoom;
    return 1;
}

void ShakeOnHitStruct::Describe(Fields& fields) {
    fields("damage", Damage).AtLeast(0);
    fields("shakingConfig", CameraShakingConfig).Required();
}

} // namespace dravelund
