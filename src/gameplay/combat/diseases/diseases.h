/*
 * Declares the afflictions that a hero can carry through a run, each a BaseDisease that holds its
 * own tuning values. Describe is where a disease ties those values to its content fields, and
 * Apply puts it on one hero for one DiseaseRun. A disease without settings, such as
 * ContusionDisease, overrides Apply alone.
 */
#pragma once

#include "gameplay/abilities/ability_components.h"
#include "gameplay/combat/diseases/base_disease.h"

namespace dravelund {

// Forward declarations are enough for the AssetRef members below; code that looks inside these
// assets needs their full definitions.
class EnemyData;
class StrokeAbilityLogic;

// Darkness closes in from the edges of the screen.
class BlindnessDisease : public BaseDisease {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const DiseaseRun& run) override;

private:
    float _horizontalStrength = 0, _verticalStrength = 0;
};

// The hero walks the other way.
class ContusionDisease : public BaseDisease {
public:
    void Apply(Entity hero, const DiseaseRun& run) override;
};

// Less experience, and jumbled texts.
class DementiaDisease : public BaseDisease {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const DiseaseRun& run) override;

private:
    float _experienceReduction = 0.5f;
};

// Further waves of these enemies.
class InsanityDisease : public BaseDisease {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const DiseaseRun& run) override;

private:
    // A list, so one disease can bring several kinds of enemy; it starts out empty.
    std::vector<AssetRef<EnemyData>> _enemies;
};

// Less gold.
class KleptomaniaDisease : public BaseDisease {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const DiseaseRun& run) override;

private:
    float _goldDecrease = 0.5f;
};

// Less speed.
class LamenessDisease : public BaseDisease {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const DiseaseRun& run) override;

private:
    float _speedReduction = 0.5f;
};

// Abilities aim amiss.
class StrabismusDisease : public BaseDisease {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const DiseaseRun& run) override;

private:
    // Starts as Default; each disease asset carries a single choice of modifier.
    AbilityDirectionModifierEnum _abilityDirectionModifierEnum = AbilityDirectionModifierEnum::Default;
};

// Strikes the hero every so often.
class StrokeDisease : public BaseDisease {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const DiseaseRun& run) override;

private:
    // Lower and upper bound of the time between strikes. Both start at 0, so no pause is built in.
    float _minInvokeTime = 0, _maxInvokeTime = 0;
    AssetRef<StrokeAbilityLogic> _strokeAbilityLogic;
};

// Less health.
class ThinSkinDisease : public BaseDisease {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero, const DiseaseRun& run) override;

private:
    float _maxHealthReduction = 0.5f;
};

} // namespace dravelund
