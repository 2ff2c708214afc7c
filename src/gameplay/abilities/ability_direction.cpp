/*
 * Bends an owner's aim by the modifier it carries, leaving it as it is, reversing it or turning it
 * by a random angle. An owner without the component counts as Default.
 */
#include "gameplay/abilities/ability_direction.h"

#include "core/utils/math_extensions.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "gameplay/abilities/ability_components.h"

namespace dravelund {
inline namespace AbilityDirectionModifierExtensions {

namespace {

AbilityDirectionModifierEnum ModifierOf(Entity owner) {
    const auto* modifier = owner.TryGet<AbilityDirectionModifierComponent>();
    return modifier ? modifier->AbilityDirectionModifierEnum : AbilityDirectionModifierEnum::Default;
}

} // namespace

float GetRandomAngle() {
    return Random::Range(MinModifyAngleRad, MaxModifyAngleRad);
}

Vec2 GetModifiedDirection(Entity owner, Vec2 direction) {
    switch (ModifierOf(owner)) {
    case AbilityDirectionModifierEnum::Default: return direction;
    case AbilityDirectionModifierEnum::Inverse: return -direction;
    // Each call draws a new angle, so take the result once per shot and keep it.
    case AbilityDirectionModifierEnum::Range: return RotateVector(direction, GetRandomAngle());
    }
    // Only a value outside the enum gets here, as each enumerator returns above.
    throw Error("There is no direction modifier {0}", static_cast<int>(ModifierOf(owner)));
}

Vec2 GetModifiedTargetPosition(Entity owner, Vec2 startPosition, Vec2 targetPosition) {
    if (ModifierOf(owner) == AbilityDirectionModifierEnum::Default) return targetPosition;
    // Inverse with a start of (2, 0) and a target of (5, 0) turns the offset (3, 0) into (-3, 0),
    // which gives (-1, 0).
    return startPosition + GetModifiedDirection(owner, targetPosition - startPosition);
}

} // namespace AbilityDirectionModifierExtensions
} // namespace dravelund
