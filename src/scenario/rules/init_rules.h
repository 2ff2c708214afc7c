#pragma once

#include "core/events/timer_template.h"
#include "core/utils/serialized_dictionary.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "scenario/rules/scenario_rules.h"

namespace dravelund {

namespace engine {
class Sprite;
}
class HeroData;
class SkinData;

// Fixes the hero and skin of the run. It also saves them as the player's choice.
class HeroSelectionRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    AssetRef<HeroData> _hero;
    AssetRef<SkinData> _heroSkin;
};

// In the descent, scales the enemies by the hero's power against the world's requirement: each pair holds the
// percents for a hero at the bottom of the band and at its top.
class HeroPowerModifiersRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

    // 0 at the bottom of the band, 1 at its top. A band of no width counts a hero at the requirement as strong.
    static float BlendFactor(float power, float requirement, float below, float above);

private:
    Vec2 _enemyDamage, _enemyHealth, _bossDamage, _bossHealth;
    float _minPowerRequirement = 0, _maxPowerRequirement = 0;
};

// Puts the hero's own face on the movement joystick.
class JoystickThumbSelectionRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    SerializedDictionary<AssetRef<HeroData>, AssetRef<engine::Sprite>> _thumbs;
};

// Once the hero exists: more experience from each gem, and a longer reach for drops.
class IncreaseExperienceGainStatRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    int _additionalGain = 100; // Percentage points.
    float _additionalPickUpRange = 0.7f;
};

// The seconds over which the run's slow screen effects build up.
class OverrideVfxTimeRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    float _time = 60;
};

class InfinityGameModeData;

// Makes the run the endless one, with its stopwatch.
class InfinityGameInitRule : public BaseScenarioRule {
public:
    void Describe(Fields& fields) override;
    void ApplyRule(const ScenarioRuleContext& context) override;

private:
    AssetRef<InfinityGameModeData> _infinityGameModeData;
    // The run's stopwatch that the HUD shows.
    Template<GuiTimer> _timerPrefab;
};

} // namespace dravelund
