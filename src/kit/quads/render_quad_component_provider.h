#pragma once

#include "core/ecs/base_entity_component.h"
#include "kit/quads/quad_components.h"

namespace dravelund {

struct SheetAnimation;

// Has the entity of its object drawn as a quad, at the object's angle and scale.
class RenderQuadComponentProvider : public BaseEntityComponent {
public:
    enum class RenderGroupEnum { Effects, Characters };

    void Describe(Fields& fields) override;
    void SetupEntity(Entity entity) override;

    // Throws while there is no entity.
    void SetSprite(AssetRef<Sprite> sprite);
    // These two do nothing while there is none. The animation's first frame is shown at once.
    void SetAnimation(const SheetAnimation& animation);
    void Reset();

private:
    AssetRef<Sprite> _sprite;
    RenderGroupEnum _renderGroup = RenderGroupEnum::Effects;
};

} // namespace dravelund
