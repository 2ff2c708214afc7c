#pragma once

#include "core/utils/shared_list.h"
#include "engine/base/math.h"
#include "engine/content/asset.h"

namespace dravelund {

class ExpandZoneWeaponLogic;
class RunBook;

// The hero.
struct PlayerTag {};

// The player can move and dash. Aiming does not need it.
struct InputEnabledTag {};

// The hero's abilities hold their fire.
struct AbilityUsageDisabledTag {};

struct InputMovementDirectionComponent {
    Vec2 CurrentNormalizedDirection;
    Vec2 LastNoneZeroNormalizedDirection; // The mean of the last frames that had input.
};

struct InputAimingDirectionComponent {
    Vec2 CurrentNormalizedDirection;
    Vec2 LastNoneZeroNormalizedDirection;
    float RecentUsageTime = 0; // On the run's clock.
};

enum class InputModificationEnum { Default, Inverse };

struct InputModificationComponent {
    Vec2 Apply(Vec2 direction) const {
        return InputModificationEnum == dravelund::InputModificationEnum::Inverse ? -direction : direction;
    }

    dravelund::InputModificationEnum InputModificationEnum = dravelund::InputModificationEnum::Default;
};

// The next three count the whole run. The books are one list that each stage's hero carries on.
struct CollectedCoinsComponent {
    float Amount = 0;
};

struct CollectedKeysComponent {
    int Amount = 0;
};

struct CollectedBooksComponent {
    SharedList<AssetRef<RunBook>> Books;
};

// The area that the hero must stay in.
struct InsideAreaTeleportationComponent {
    Rect AreaRect;
};

// The pick-up range bought during the run, and the share that each level adds (one list for the whole run).
struct UpgradedPickUpRangeComponent {
    int CurrentLevel = 0;
    SharedList<float> LevelUpgrades;
};

// What clears the ground round the hero after a level-up or a revive.
struct LevelUpExpandZoneComponent {
    AssetRef<ExpandZoneWeaponLogic> LevelUpExpandZoneWeaponLogic;
};

struct ChangeHeroCoinsAmountEvent {
    int Amount = 0; // Before the coins gain stat.
};

struct ChangeHeroKeysAmountEvent {
    int Amount = 0;
};

} // namespace dravelund
