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
class IStorageService;
class MetaUpgradeAchievementNotification;
class StatUpgradeLevelsProvider;

// What of the save the achievements read and change, handed to them at every call, and the save that a claim
// writes (none for records of a preview).
struct AchievementRecords {
    AchievementsData& Achievements;
    const StatUpgradeLevelsProvider& Levels;
    IStorageService* Save = nullptr;
};

AchievementRecords AchievementRecordsOf(IStorageService& save);

// What an achievement asks and gives. How far the player has come is read from the records at every call.
// Progress is written to the record in memory only and rides on its next save; a claim saves at once.
class BaseAchievementData : public Asset {
public:
    using Rewards = std::vector<AssetRef<GameplayRewardItem>>;

    // Reached and claimed, all of it.
    virtual bool IsComplete(AchievementRecords records) const = 0;
    virtual bool HasReward(AchievementRecords records) const = 0;
    virtual Rewards GetAllAvailableRewards(AchievementRecords records) const = 0;
    virtual void ReceiveAllAvailableRewards(AchievementRecords records) = 0;
    virtual int Progress(AchievementRecords records) const = 0;
};

class AchievementPartData {
public:
    void Describe(Fields& fields);

    const AssetRef<GameplayRewardItem>& Reward() const { return _reward; }
    const LocalizationKey& Description() const { return _description; }

private:
    AssetRef<GameplayRewardItem> _reward;
    LocalizationKey _description;
};

// One counter, and a reward at each of its thresholds.
class ThresholdAchievementData : public BaseAchievementData {
public:
    void Describe(Fields& fields) override;

    bool IsComplete(AchievementRecords records) const override;
    bool HasReward(AchievementRecords records) const override {
        return !IsComplete(records) && Progress(records) >= GetActiveAchievementPartKey(records);
    }
    Rewards GetAllAvailableRewards(AchievementRecords records) const override;
    void ReceiveAllAvailableRewards(AchievementRecords records) override;

    // The first threshold that is not reached; one past the last when all are.
    int GetLastCompletedPartKey(AchievementRecords records) const { return NextTarget(Progress(records)); }
    // The first threshold that is not both reached and claimed; the progress when all are.
    int GetActiveAchievementPartKey(AchievementRecords records) const;
    const AchievementPartData& GetLastAchievementPart() const { return Parts.At(LastKey()); }
    void SetRewardReceived(AchievementRecords records, int achievementPartKey);

    SerializedDictionary<int, AchievementPartData> Parts; // By threshold, ascending.

protected:
    int NextTarget(int progress) const;

private:
    virtual ReceivedParts& Received(AchievementRecords records) const = 0;
    bool IsReceived(AchievementRecords records, int key) const;
    int LastKey() const;
    std::vector<int> ClaimableKeys(AchievementRecords records) const;
};

class KillAnyEnemyAchievementData : public ThresholdAchievementData {
public:
    int Progress(AchievementRecords records) const override;
    void AddProgress(AchievementRecords records);

private:
    ReceivedParts& Received(AchievementRecords records) const override;
};

// Counts the soul upgrades that have been bought.
class MetaUpgradeAchievementData : public ThresholdAchievementData {
public:
    // Starts from the upgrades already bought, when the save is there to tell.
    void OnLoaded() override;
    int Progress(AchievementRecords records) const override;

    // Given the new number of soul upgrades bought, announces the part whose target the count has passed since the
    // last number it was given, or since the count when the asset was loaded.
    void OnUpgradeNumChanged(int newValue);

    // A notice with the description of the part.
    Event<const std::shared_ptr<MetaUpgradeAchievementNotification>&> OnCompleteAchievementPartEvent;

private:
    ReceivedParts& Received(AchievementRecords records) const override;
    // The next target of a count that is not the progress.
    int GetLastCompletedPartKey(int value) const { return NextTarget(value); }

    int _upgradeNum = 0;
};

class KillEnemyAchievementData : public ThresholdAchievementData {
public:
    void Describe(Fields& fields) override;

    const std::string& EnemyId() const;
    int Progress(AchievementRecords records) const override { return Record(records).KilledEnemiesCount; }
    virtual void AddProgress(AchievementRecords records);

    AssetRef<Sprite> EnemyIcon() const { return _enemyIcon; }

private:
    KillEnemyAchievementStorageData& Record(AchievementRecords records) const;
    ReceivedParts& Received(AchievementRecords records) const override { return Record(records).Parts; }

    AssetRef<CharacterData> _targetEnemy;
    AssetRef<Sprite> _enemyIcon;
};

// Its kills are counted as those of any enemy kind.
class KillBossAchievementData : public KillEnemyAchievementData {
public:
    void AddProgress(AchievementRecords records) override { KillEnemyAchievementData::AddProgress(records); }
};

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
    int Progress(AchievementRecords records) const override { return Record(records).StageIndex; }
    void AddProgress(AchievementRecords records);

private:
    CompleteStageAchievementsStorageData& Record(AchievementRecords records) const;
    ReceivedParts& Received(AchievementRecords records) const override { return Record(records).Parts; }
};

class HeroLevelAchievementData : public HeroAchievementData {
public:
    int Progress(AchievementRecords records) const override { return MaxHeroLevel(records); }
    int MaxHeroLevel(AchievementRecords records) const { return Record(records).MaxLevel; }
    void SetMaxLevel(AchievementRecords records, int newMaxLevel) { Record(records).MaxLevel = newMaxLevel; }

private:
    HeroLevelAchievementStorageData& Record(AchievementRecords records) const;
    ReceivedParts& Received(AchievementRecords records) const override { return Record(records).Parts; }
};

// One goal and one reward.
class SingleGoalAchievementData : public BaseAchievementData {
public:
    void Describe(Fields& fields) override;

    bool IsComplete(AchievementRecords records) const override {
        return IsRewardReceived(records) && (Progress(records) >= Goal() || RewardConditionComplete(records));
    }
    bool HasReward(AchievementRecords records) const override {
        return !IsRewardReceived(records) && Progress(records) >= Goal();
    }
    Rewards GetAllAvailableRewards(AchievementRecords records) const override {
        return HasReward(records) ? Rewards{_reward} : Rewards();
    }
    void ReceiveAllAvailableRewards(AchievementRecords records) override;

    // What a run watches for. It counts what the save lists, where the above count what the content does.
    virtual bool RewardConditionComplete(AchievementRecords records) const = 0;
    void SetRewardReceived(AchievementRecords records);

    const AssetRef<GameplayRewardItem>& Reward() const { return _reward; }
    virtual const LocalizationKey& Description() const = 0;

private:
    AssetRef<GameplayRewardItem> _reward;

    virtual int Goal() const = 0;
    virtual bool& IsRewardReceived(AchievementRecords records) const = 0;
};

// To bring one ability to its last level.
class AbilityLevelAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;

    const LocalizationKey& Description() const override { return _descriptionLocalizationKey; }
    const std::string& AbilityId() const;
    int MaxLevel() const;
    int Progress(AchievementRecords records) const override { return Record(records).AbilityLevel; }
    bool RewardConditionComplete(AchievementRecords records) const override { return Progress(records) == MaxLevel(); }
    void AddProgress(AchievementRecords records, int level) {
        Record(records).SetLevel(std::max(level, Progress(records)));
    }

private:
    AbilityLevelAchievementStorageData& Record(AchievementRecords records) const;
    int Goal() const override { return MaxLevel(); }
    bool& IsRewardReceived(AchievementRecords records) const override { return Record(records).IsRewardReceived; }

    AssetRef<AbilityData> _ability;
    LocalizationKey _descriptionLocalizationKey;
};

class KillAllEnemiesAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;

    int Progress(AchievementRecords records) const override { return Record(records).Progress; }
    bool RewardConditionComplete(AchievementRecords records) const override {
        return Progress(records) == std::ssize(Record(records).KilledEnemyDictionary);
    }
    // Counts a listed enemy, once.
    void AddProgress(AchievementRecords records, const std::string& enemyId);
    const LocalizationKey& Description() const override { return _description; }
    const std::vector<AssetRef<CharacterData>>& TargetEnemies() const { return _targetEnemies; }

private:
    static KillAllEnemiesAchievementStorageData& Record(AchievementRecords records);
    int Goal() const override { return static_cast<int>(_targetEnemies.size()); }
    bool& IsRewardReceived(AchievementRecords records) const override { return Record(records).IsRewardReceived; }

    std::vector<AssetRef<CharacterData>> _targetEnemies;
    LocalizationKey _description;
};

class UpgradeAllAbilitiesAchievementData : public SingleGoalAchievementData {
public:
    void Describe(Fields& fields) override;

    int Progress(AchievementRecords records) const override { return Record(records).Progress; }
    bool RewardConditionComplete(AchievementRecords records) const override {
        return Progress(records) == std::ssize(Record(records).UpgradeDictionary);
    }
    // Counts a listed ability at its last level, once.
    void AddProgress(AchievementRecords records, const AbilityData& abilityData);
    const LocalizationKey& Description() const override { return _description; }
    const std::vector<AssetRef<AbilityData>>& Abilities() const { return _abilities; }

private:
    static UpgradeAllAbilitiesAchievementStorageData& Record(AchievementRecords records);
    int Goal() const override { return static_cast<int>(_abilities.size()); }
    bool& IsRewardReceived(AchievementRecords records) const override { return Record(records).IsRewardReceived; }

    std::vector<AssetRef<AbilityData>> _abilities;
    LocalizationKey _description;
};

} // namespace dravelund
