#pragma once

#include "app/localisation/localization_key.h"
#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"

#include <vector>

namespace dravelund {
namespace engine {
class Sprite;
}

class AbilityData;
class CharacterData;
class GameplayRewardItem;

// What an achievement asks and gives. How far the player has come is in the save.
class BaseAchievementData : public Asset {
    // TODO: progress, completion and claiming, for every kind.
};

struct AchievementPartData {
    void Describe(Fields& fields);

    AssetRef<GameplayRewardItem> Reward;
    LocalizationKey Description;
};

// One counter, and a reward at each of its thresholds.
class ThresholdAchievementData : public BaseAchievementData {
public:
    void Describe(Fields& fields) override;

    SerializedDictionary<int, AchievementPartData> Parts; // By threshold, ascending.
};

class KillAnyEnemyAchievementData : public ThresholdAchievementData {};
class MetaUpgradeAchievementData : public ThresholdAchievementData {};

class KillEnemyAchievementData : public ThresholdAchievementData {
public:
    void Describe(Fields& fields) override;
    const std::string& EnemyId() const;

    AssetRef<Sprite> EnemyIcon;

private:
    AssetRef<CharacterData> _targetEnemy;
};

class KillBossAchievementData : public KillEnemyAchievementData {};

// Counts for one hero.
class HeroAchievementData : public ThresholdAchievementData {
public:
    void Describe(Fields& fields) override;
    const std::string& HeroId() const;

private:
    AssetRef<CharacterData> _targetHero;
};

class CompleteStageAchievementData : public HeroAchievementData {};
class HeroLevelAchievementData : public HeroAchievementData {};

// One goal and one reward.
class SingleGoalAchievementData : public BaseAchievementData {
public:
    void Describe(Fields& fields) override;

    AssetRef<GameplayRewardItem> Reward;
    LocalizationKey Description;
};

class AbilityLevelAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;
    const std::string& AbilityId() const;

private:
    AssetRef<AbilityData> _ability;
};

class KillAllEnemiesAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;

    std::vector<AssetRef<CharacterData>> TargetEnemies;
};

class UpgradeAllAbilitiesAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;

    std::vector<AssetRef<AbilityData>> Abilities;
};

} // namespace dravelund
