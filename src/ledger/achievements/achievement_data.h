#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/records/achievement_records.h"

namespace dravelund {

class AbilityData;
class CharacterData;
class GameplayRewardItem;

// What an achievement asks and gives. How far the player has come is read from the save at every call.
// Progress and claims are written to the record in memory only: whoever pays a claim saves.
class BaseAchievementData : public Asset {
public:
    using Rewards = std::vector<AssetRef<GameplayRewardItem>>;

    // Reached and claimed, all of it.
    virtual bool IsComplete() const = 0;
    virtual bool HasReward() const = 0;
    virtual Rewards GetAllAvailableRewards() const = 0;
    virtual void ReceiveAllAvailableRewards() = 0;
    virtual int Progress() const = 0;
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

    bool IsComplete() const override;
    bool HasReward() const override { return !IsComplete() && Progress() >= GetActiveAchievementPartKey(); }
    Rewards GetAllAvailableRewards() const override;
    void ReceiveAllAvailableRewards() override;

    // The first threshold that is not reached; one past the last when all are.
    int GetLastCompletedPartKey() const { return NextTarget(Progress()); }
    // The first threshold that is not both reached and claimed; the progress when all are.
    int GetActiveAchievementPartKey() const;
    const AchievementPartData& GetLastAchievementPart() const { return Parts.At(LastKey()); }
    void SetRewardReceived(int achievementPartKey);

    SerializedDictionary<int, AchievementPartData> Parts; // By threshold, ascending.

protected:
    int NextTarget(int progress) const;

private:
    virtual ReceivedParts& Received() const = 0;
    bool IsReceived(int key) const;
    int LastKey() const;
    std::vector<int> ClaimableKeys() const;
};

class KillAnyEnemyAchievementData : public ThresholdAchievementData {
public:
    int Progress() const override;
    void AddProgress();

private:
    ReceivedParts& Received() const override;
};

// Counts the soul upgrades that have been bought.
class MetaUpgradeAchievementData : public ThresholdAchievementData {
public:
    void OnLoaded() override;
    int Progress() const override;

    // With the description of the part. Nothing raises it yet, as nothing reports a change of the count.
    Event<const LocalizationKey&> OnCompleteAchievementPartEvent;

private:
    ReceivedParts& Received() const override;

    int _upgradeNum = 0;
};

class KillEnemyAchievementData : public ThresholdAchievementData {
public:
    void Describe(Fields& fields) override;

    const std::string& EnemyId() const;
    int Progress() const override { return Record().KilledEnemiesCount; }
    void AddProgress();

    AssetRef<Sprite> EnemyIcon;

private:
    KillEnemyAchievementStorageData& Record() const;
    ReceivedParts& Received() const override { return Record().Parts; }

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

class CompleteStageAchievementData : public HeroAchievementData {
public:
    int Progress() const override { return Record().StageIndex; }
    void AddProgress();

private:
    CompleteStageAchievementsStorageData& Record() const;
    ReceivedParts& Received() const override { return Record().Parts; }
};

class HeroLevelAchievementData : public HeroAchievementData {
public:
    int Progress() const override { return MaxHeroLevel(); }
    int MaxHeroLevel() const { return Record().MaxLevel; }
    void SetMaxLevel(int newMaxLevel) { Record().MaxLevel = newMaxLevel; }

private:
    HeroLevelAchievementStorageData& Record() const;
    ReceivedParts& Received() const override { return Record().Parts; }
};

// One goal and one reward.
class SingleGoalAchievementData : public BaseAchievementData {
public:
    void Describe(Fields& fields) override;

    bool IsComplete() const override {
        return IsRewardReceived() && (Progress() >= Goal() || RewardConditionComplete());
    }
    bool HasReward() const override { return !IsRewardReceived() && Progress() >= Goal(); }
    Rewards GetAllAvailableRewards() const override { return HasReward() ? Rewards{Reward} : Rewards(); }
    void ReceiveAllAvailableRewards() override;

    // What a run watches for. It counts what the save lists, where the above count what the content does.
    virtual bool RewardConditionComplete() const = 0;
    void SetRewardReceived();

    AssetRef<GameplayRewardItem> Reward;
    LocalizationKey Description;

private:
    virtual int Goal() const = 0;
    virtual bool& IsRewardReceived() const = 0;
};

// To bring one ability to its last level.
class AbilityLevelAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;

    const std::string& AbilityId() const;
    int MaxLevel() const;
    int Progress() const override { return Record().AbilityLevel; }
    bool RewardConditionComplete() const override { return Progress() == MaxLevel(); }
    void AddProgress(int level) { Record().SetLevel(std::max(level, Progress())); }

private:
    AbilityLevelAchievementStorageData& Record() const;
    int Goal() const override { return MaxLevel(); }
    bool& IsRewardReceived() const override { return Record().IsRewardReceived; }

    AssetRef<AbilityData> _ability;
};

class KillAllEnemiesAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;

    int Progress() const override { return Record().Progress; }
    bool RewardConditionComplete() const override { return Progress() == std::ssize(Record().KilledEnemyDictionary); }
    // Counts a listed enemy, once.
    void AddProgress(const std::string& enemyId);

    std::vector<AssetRef<CharacterData>> TargetEnemies;

private:
    static KillAllEnemiesAchievementStorageData& Record();
    int Goal() const override { return static_cast<int>(TargetEnemies.size()); }
    bool& IsRewardReceived() const override { return Record().IsRewardReceived; }
};

class UpgradeAllAbilitiesAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;

    int Progress() const override { return Record().Progress; }
    bool RewardConditionComplete() const override { return Progress() == std::ssize(Record().UpgradeDictionary); }
    // Counts a listed ability at its last level, once.
    void AddProgress(const AbilityData& abilityData);

    std::vector<AssetRef<AbilityData>> Abilities;

private:
    static UpgradeAllAbilitiesAchievementStorageData& Record();
    int Goal() const override { return static_cast<int>(Abilities.size()); }
    bool& IsRewardReceived() const override { return Record().IsRewardReceived; }
};

} // namespace dravelund
