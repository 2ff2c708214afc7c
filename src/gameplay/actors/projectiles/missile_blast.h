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
    // The same keys for every missile.
    void Describe(Fields& fields);

    float AnimationDuration() const;
    // `where` is the missile's place, for the sound; `body` its own picture.
    void Detonate(Entity missile, Vec3 where, engine::SpriteRenderer& body) const;
    // Back under the missile and hidden, for the missile's next flight.
    void Reset(GameObject& missile, engine::SpriteRenderer& body) const;

private:
    Ref<GameObject> _explosionAnimationObject;
    Ref<ColliderPack> _explosionCollider;
    AssetRef<AudioClipData> _explosionAudio;
    AssetRef<SheetAnimationSo> _explosionAnimation;
};

} // namespace dravelund
