#pragma once

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "engine/ecs/entity.h"
#include "gameplay/abilities/targets.h"

#include <memory>

namespace dravelund {

class AbilityData;
class ArtefactData;
class BaseAbilityLogic;

// On an ability instance, which is a child of its owner.
struct AbilityComponent {
    Entity Owner;
    // The instance's own copy; in an ability's template, the shared one.
    std::shared_ptr<BaseAbilityLogic> AbilityLogic;
    AssetRef<AbilityData> AbilityDataRef;
    float ArmedMultiplier = 1; // The owner's cooldown stat as it went into the running cooldown.
};

// On an artefact instance.
struct ArtefactComponent {
    AssetRef<ArtefactData> ArtefactDataRef;
};

// On an ability instance that is to fire. It stays until the ability has.
struct TriggerAbilityEvent {};

// On the hero: the latest list of targets.
struct AimDataComponent {
    dravelund::Targets Targets;
};

enum class AbilityDirectionModifierEnum { Default, Inverse, Range };

// Alters the directions in which the actor's abilities fire.
struct AbilityDirectionModifierComponent {
    dravelund::AbilityDirectionModifierEnum AbilityDirectionModifierEnum =
        dravelund::AbilityDirectionModifierEnum::Default;
};

// On an owner that has this weapon equipped.
struct HasElectricStormAbilityTag {};

// The hero's lasting upgrades of five weapons. Each is read by its weapon alone.
struct EnableBlizzardMassiveZoneComponent {
    int ExecutionCounter = 0;
};
struct EnableChainsawUpgradeTag {};
struct EnableFlamethrowerThreeSides {};
struct IceLanceEnableFlyBackTag {};
struct EnableRevolver360Component {};

// On an owner that has had the one-shot ability in this run.
struct AppliedAdditionalLiveAbilityTag {};
struct AppliedRestoringHealthAbilityTag {};

} // namespace dravelund

// A logic that content names is the shared asset itself, which lives as long as the application: the handle only
// points at it. The copies that instances make own themselves.
template <>
struct dravelund::engine::Codec<std::shared_ptr<dravelund::BaseAbilityLogic>> {
    static void Read(std::shared_ptr<BaseAbilityLogic>& logic, const Node& node, const Reader& reader);
    static FieldValue Inspect(const std::shared_ptr<BaseAbilityLogic>& logic) { return {.IsMissing = !logic}; }
};
