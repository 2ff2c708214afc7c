#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"

// Each goes on the entity of the game world that is to get the view, for one frame. Sizes are world units.
namespace dravelund {

class BuffViewConfig;

struct CreateHealthBarEvent {
    float HeightOffset = 0;
    float Width = 0;
    float Height = 0;
    engine::Color Color;
};

struct CreateAimEvent {
    float Duration = 0;
};

struct CreateLivesViewEvent {
    Vec2 LocalPositionOffset;
    Vec2 Size;
};

struct CreateBuffViewEvent {
    float BuffDuration = 0;
    AssetRef<BuffViewConfig> Config;
};

} // namespace dravelund
