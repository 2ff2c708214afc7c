#pragma once

#include "engine/content/asset.h"

#include <vector>

// The camera's share of VfxData.
namespace dravelund {

class CameraShakingConfig;

// The more enemies there are, the more the camera shows.
struct CameraZoomConfiguration {
    struct Pair {
        void Describe(Fields& fields);

        int CountThreshold = 0;
        float CameraZoom = 1; // For fewer enemies than that.
    };

    void Describe(Fields& fields);
    // 1 beyond the last threshold.
    float ZoomFor(int enemyCount) const;

    std::vector<Pair> Thresholds; // Rising.
};

// A hit on the hero plays the shake whose damage is nearest to its own.
struct ShakeOnHitStruct {
    void Describe(Fields& fields);

    int Damage = 0;
    AssetRef<dravelund::CameraShakingConfig> CameraShakingConfig;
};

} // namespace dravelund
