#pragma once

#include "core/events/gui_events.h"
#include "engine/ecs/entity.h"
#include "gameplay/combat/rule_components.h"
#include "scenario/rules/scenario_rules.h"

namespace dravelund {

class HeroData;
class IStorageService;
class PortalStageEvent;
class RunWorlds;

// Opens the exit portal once the stage's waves have run their time. On the last stage the portal wins the run; on the
// others it leads on as the rule says. For the gameplay list.
class StageTransitionRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

    // The whole seconds after which the portal opens: never in the endless mode.
    static int PortalSpawnTime(float wavesDuration, bool endless);

protected:
    virtual void MarkNextStage(Entity marker) const = 0;
    virtual void ShowCountdown(const RunWorlds& worlds, InstantiateTimerEvent countdown) const = 0;

private:
    AssetRef<PortalStageEvent> _portalStageEvent;
    // The countdown to the portal that the HUD shows.
    Template<GuiTimer> _timerPrefab;
};

// The portal leads to the artefact cards, and then to the next stage.
class CarnageStageTransitionRule : public StageTransitionRule {
protected:
    void MarkNextStage(Entity marker) const override;
    void ShowCountdown(const RunWorlds& worlds, InstantiateTimerEvent countdown) const override;
};

// The portal leads straight to the next stage.
class StoryStageTransitionRule : public StageTransitionRule {
protected:
    void MarkNextStage(Entity marker) const override;
    void ShowCountdown(const RunWorlds& worlds, InstantiateTimerEvent countdown) const override;
};

// What the hero's level-up offers are drawn from: the shared abilities and the config's artefacts, with the pools of
// the heroes that the rule names.
class LevelUpConfigRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

protected:
    virtual void AddHeroPools(std::vector<AssetRef<AbilityData>>& abilities, const HeroData& hero,
                              IStorageService& storage) const = 0;

private:
    AssetRef<LevelUpConfig> _config;
};

// With every unlocked hero's pool.
class CarnageLevelUpConfigRule : public LevelUpConfigRule {
protected:
    void AddHeroPools(std::vector<AssetRef<AbilityData>>& abilities, const HeroData& hero,
                      IStorageService& storage) const override;
};

// With the run hero's pool.
class StoryLevelUpConfigRule : public LevelUpConfigRule {
protected:
    void AddHeroPools(std::vector<AssetRef<AbilityData>>& abilities, const HeroData& hero,
                      IStorageService& storage) const override;
};

} // namespace dravelund
