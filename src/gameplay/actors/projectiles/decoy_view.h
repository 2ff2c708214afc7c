#pragma once

#include "core/ecs/team.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/ecs/entity.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class ColliderPack;
class RunWorlds;
class SheetAnimator;

// A dummy that turns from side to side, draws the enemies that touch it, blinks faster as its end nears and bursts
// just before it goes. It lives on the decoy's own entity, which it leaves to its lifetime.
class DecoyView : public Component {
public:
    static constexpr const char* ExplosionAnimation = "Default";
    // How long before its end the decoy lets its enemies go.
    static constexpr float ReleaseLead = 0.25f;

    void Describe(Fields& fields) override;
    void Setup(Entity decoyEntity, Entity owner, float damage);

private:
    Routine LookAround(Entity decoy);
    Routine Blink(Entity decoy, float lifetime);
    Routine Lure(Entity decoy, float lifetime);
    Routine Explode(Entity decoy, Entity owner, float damage, float lifetime);
    void Draw(Entity other);
    // Sends every living lured enemy back after the hero. Once, whether on time or when the decoy dies early.
    void Release();

    Ref<SpriteRenderer> _sprite;
    float _lookDirectionSwitchTime = 2;
    Ref<ColliderPack> _enemyTriggerCollider;
    Color _defaultColor;
    Color _explosionColor;
    float _tickDuration = 0.25f;
    Ref<GameObject> _explosionView;
    Ref<ColliderPack> _explosionCollider;
    Ref<SheetAnimator> _animator;

    TeamEnum _team = TeamEnum::Neutral;
    // Those of the decoy's world: its owner may be a clone that is gone by the release.
    Ref<const RunWorlds> _worlds;
    std::vector<Entity> _lured;
    Subscription _luring = Subscription::None;
    Entity _luringEntity;
};

} // namespace dravelund
