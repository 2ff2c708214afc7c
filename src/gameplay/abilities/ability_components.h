#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

#include <memory>
#include <vector>

namespace dravelund {

class AbilityData;
class ArtefactData;
class BaseAbilityLogic;

// On an ability instance, which is a child of its owner.
struct AbilityComponent {
    Entity Owner;
    std::shared_ptr<BaseAbilityLogic> AbilityLogic; // The instance's own copy.
    AssetRef<AbilityData> AbilityDataRef;
};

// On an artefact instance.
struct ArtefactComponent {
    AssetRef<ArtefactData> ArtefactDataRef;
};

// On an ability instance that is to fire. It stays until the ability has.
struct TriggerAbilityEvent {};

// A possible target, as it stood when the list was made. The nearer one is the lesser.
struct EntityProximityItem {
    bool operator<(const EntityProximityItem& other) const { return SqrDistanceToTarget < other.SqrDistanceToTarget; }

    engine::Entity Entity;
    Vec2 EntityPosition;
    float SqrDistanceToTarget = 0;
};

// On the hero: the latest list of targets.
struct AimDataComponent {
    std::vector<EntityProximityItem> Targets;
};

enum class AbilityDirectionModifierEnum { Default, Inverse, Range };

// Alters the directions in which the actor's abilities fire.
struct AbilityDirectionModifierComponent {
    dravelund::AbilityDirectionModifierEnum AbilityDirectionModifierEnum =
        dravelund::AbilityDirectionModifierEnum::Default;
};

// On an owner that has had the one-shot ability in this run.
struct AppliedAdditionalLiveAbilityTag {};
struct AppliedRestoringHealthAbilityTag {};

} // namespace dravelund
