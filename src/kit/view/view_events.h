#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

// Each goes on the entity of the game world that is to get the view, for one frame. Sizes are world units.
namespace dravelund {

class BuffViewConfig;

struct CreateHealthBarEvent {
    float HeightOffset = 0;
    float Width = 0;
    float Height = 0;
    engine::Color Color;
};

// Goes on a bar's own entity, made by the simulation with the bar's lifetime: the view of a bar that drains over
// Duration seconds of the run, and ends with that entity. It rides Owner's scene object at Offset or, as an Overlay,
// follows Owner drawn in front of it, since a view made of quads has no scene object to ride. Bar is the template that
// the asking ability names; the view finds the bar in it.
struct CreateDurationBarEvent {
    Entity Owner;
    Template<> Bar;
    float Duration = 0;
    Vec2 Offset;
    engine::Color Color;
    bool Overlay = false;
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
