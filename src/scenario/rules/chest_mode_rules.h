#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "scenario/rules/scenario_rules.h"
#include "shell/localisation/localization_key.h"

#include <vector>

// The three chest modes: short scripted runs, each driven by one rule whose routines last the stage.
namespace dravelund {

class CameraController;
class CharacterData;
class DeathEffectPool;
class DropData;
class RunWorlds;
class IChestModeEnding;

// The hero is left at 1 health and heal drops stream at it until it is whole; then it freezes slowly, and the ending
// shows.
class LustChestHealRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    Routine Heal(const ScenarioRuleContext& context);
    Routine HealStream(const ScenarioRuleContext& context);

    AssetRef<DropData> _healDrop;
    Template<IChestModeEnding> _ending;
    LocalizationKey _endPhraseKey;
    RoutineHandle _healStream;
};

// Corpses gather round the screen, the dash goes, and the camera draws back before the ending.
class ImmortalChestRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    Routine Corpses(const CameraController& camera);
    Routine Ending(const ScenarioRuleContext& context);
    void SpawnRandomCorpse(const CameraController& camera) const;

    std::vector<AssetRef<CharacterData>> _corpsesData;
    AssetRef<DeathEffectPool> _deathEffectPool;
    Template<IChestModeEnding> _ending;
    LocalizationKey _endPhrase;
};

// Every kill hurts the hero: a share of its maximum health for each. Pair it with DeathToCreditsRule, which ends the
// run on the death that this brings.
class GreedChestDamageRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

    // What this many kills cost a hero of this maximum health.
    float DamageFor(float maxHealth, int kills) const;

private:
    Routine ChargeKills(const RunWorlds& worlds);

    int _healthDivider = 50;
};

} // namespace dravelund
