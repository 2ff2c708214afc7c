#pragma once

#include "engine/base/math.h"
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

// A boss on screen stands clear of the HUD along the top of the view: while its crown would reach under it, the camera
// rises above the hero, as far as the hero may sink towards the foot of the view, and shows more where that is not
// enough.
struct BossFraming {
    // Shares of the view's height, upright and wide.
    struct Shares {
        void Describe(Fields& fields);

        float Upright = 0;
        float Wide = 0;
    };

    void Describe(Fields& fields);
    // How far above its resting centre the view goes for a boss whose figure rises `height` from `bossFeet`. A view
    // as wide as it is tall counts as wide. Nothing for a boss off the screen's sides or wholly above it.
    float Lean(Vec2 viewSize, Vec2 rest, Vec2 heroFeet, Vec2 bossFeet, float bossHeight) const;
    // The zoom (above 1 shows more) that gives the lean room enough for such a boss, where the view at zoom 1 is
    // `restingHeight` tall: 1 for one that fits or that Lean leaves alone, and at most MostZoom.
    float Zoom(Vec2 viewSize, float restingHeight, Vec2 rest, Vec2 heroFeet, Vec2 bossFeet, float bossHeight) const;

    Shares Hud{.Upright = 0.2f, .Wide = 0.1f};        // From the top of the view.
    Shares HeroFloor{.Upright = 0.3f, .Wide = 0.25f}; // The hero's feet stay at least this far above the foot.
    float Margin = 0.3f;                              // World units between the crown and the HUD.
    float MostZoom = 1.3f;
};

// A hit on the hero plays the shake whose damage is nearest to its own.
struct ShakeOnHitStruct {
    void Describe(Fields& fields);

    int Damage() const { return _damage; }
    const AssetRef<dravelund::CameraShakingConfig>& CameraShakingConfig() const { return _shakingConfig; }

private:
    int _damage = 0;
    AssetRef<dravelund::CameraShakingConfig> _shakingConfig;
};

} // namespace dravelund
