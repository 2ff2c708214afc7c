#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class AudioClipData;
class ColliderPack;
class SheetAnimationSo;

// The burst of a pooled missile: an animated object under the missile, with its colliders and its sound. When the
// missile blows up, the burst leaves it and stays upright where it happened, and the missile's own picture is hidden.
class MissileBlast {
public:
    // `bodyKey` names the missile's own picture, the rest are the same for every missile.
    void Describe(Fields& fields, const char* bodyKey);

    float AnimationDuration() const;
    // `where` is the missile's place, for the sound.
    void Detonate(Entity missile, Vec3 where) const;
    // Back under the missile and hidden, for the missile's next flight.
    void Reset(GameObject& missile) const;

private:
    Ref<engine::SpriteRenderer> _body;
    Ref<GameObject> _object;
    Ref<ColliderPack> _collider;
    AssetRef<AudioClipData> _audio;
    AssetRef<SheetAnimationSo> _animation;
};

} // namespace dravelund
