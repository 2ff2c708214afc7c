/*
 * Ties an actor to one shield entity in both directions: the shield is the actor's child, and
 * HasShieldComponent on the actor points back to it. FindLivingShield comes first, since it clears
 * a dead link that CreateShieldEntity would refuse.
 */
#include "gameplay/abilities/shields/shield_entity.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/error.h"
#include "gameplay/combat/effects/shield_components.h"

namespace dravelund {

Entity FindLivingShield(Entity actor) {
    const auto* has = actor.TryGet<HasShieldComponent>();
    if (!has) return {};
    if (has->ShieldEntity.IsAlive()) return has->ShieldEntity;
    // The shield died but its link stayed. Left here, it would make CreateShieldEntity throw for
    // an actor that has no living shield.
    actor.Del<HasShieldComponent>();
    return {};
}

Entity CreateShieldEntity(Entity actor) {
    if (actor.Has<HasShieldComponent>()) throw Error("Character already has a shield.");
    const Entity shield = EntityFactory::CreateEmptyEntity();
    shield.Set(actor.Get<PositionComponent>());
    SetParent(shield, actor);
    shield.Set(ShieldChargesComponent{});
    actor.Set(HasShieldComponent{shield});
    return shield;
}

} // namespace dravelund
