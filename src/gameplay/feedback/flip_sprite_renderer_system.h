#pragma once

#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/system.h"
#include "engine/render/sprite_renderer.h"

namespace dravelund {

// Mirrors the sprite renderers of the entities that have turned in this update.
class FlipSpriteRendererBasedOnFacingDirectionSystem : public System {
public:
    // A renderer is mirrored exactly while its figure faces left.
    static void RotateView(SpriteRenderer& renderer, FacingDirection facing) {
        renderer.SetFlipX(facing == FacingDirection::Left);
    }
    static void RotateView(const RefComponent<SpriteRenderer>& renderer, FacingDirection facing) {
        RotateView(*renderer.Reference, facing);
    }

    void Run() override {
        for (auto [entity, renderer, facing] : _turned)
            RotateView(renderer, facing.FacingDirection());
    }

private:
    Filter<RefComponent<SpriteRenderer>, FacingDirectionComponent, UpdateFacingDirectionEvent> _turned{World()};
};

} // namespace dravelund
