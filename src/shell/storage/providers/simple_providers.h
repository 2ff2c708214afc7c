#pragma once

#include "shell/storage/records/feature_records.h"
#include "shell/storage/records/user_records.h"

namespace dravelund {

// The providers that are little more than their record.

class IStorageService;

class UserDataProvider {
public:
    explicit UserDataProvider(UserData& data) : _data(data) {}

    UserData& Data() { return _data; }

private:
    UserData& _data;
};

class RateProvider {
public:
    explicit RateProvider(RateData& data) : _data(data) {}

    bool RateUsPopupShowed() const { return _data.RateUsPopupShowed; }
    void SetRateUsPopupShowed(bool value) { _data.RateUsPopupShowed = value; }
    bool IsAppRated() const { return _data.IsAppRated; }
    void SetIsAppRated(bool value) { _data.IsAppRated = value; }
    int AppRate() const { return _data.AppRate; }
    void SetAppRate(int value) { _data.AppRate = value; }
    int ImpressionsCount() const { return _data.ImpressionsCount; }
    void SetImpressionsCount(int value) { _data.ImpressionsCount = value; }
    DateTime LastShowTime() const { return _data.LastShowTime; }
    void SetLastShowTime(DateTime value) { _data.LastShowTime = value; }

private:
    RateData& _data;
};

// Each setter saves.
class ChestProvider {
public:
    ChestProvider(ChestStorageData& data, IStorageService& storageService)
        : _data(data), _storageService(storageService) {}

    bool IsUnlocked() const { return _data.IsUnlocked; }
    void SetUnlocked() { Set(true); }
    void SetLocked() { Set(false); }

private:
    void Set(bool isUnlocked);

    ChestStorageData& _data;
    IStorageService& _storageService;
};

// The run upgrades that have been bought. Each setter saves.
class PurchasableUpgradesProvider {
public:
    PurchasableUpgradesProvider(PurchasableUpgradesData& data, IStorageService& storageService)
        : _data(data), _storageService(storageService) {}

    bool SecondDashCharge() const { return _data.SecondDashCharge; }
    void SetSecondDashCharge(bool value) { Set(_data.SecondDashCharge, value); }
    bool DashCooldownReduction() const { return _data.DashCooldownReduction; }
    void SetDashCooldownReduction(bool value) { Set(_data.DashCooldownReduction, value); }
    bool AdditionalLevelUpOption() const { return _data.AdditionalLevelUpOption; }
    void SetAdditionalLevelUpOption(bool value) { Set(_data.AdditionalLevelUpOption, value); }
    bool ExtraLife() const { return _data.ExtraLife; }
    void SetExtraLife(bool value) { Set(_data.ExtraLife, value); }

private:
    void Set(bool& upgrade, bool value);

    PurchasableUpgradesData& _data;
    IStorageService& _storageService;
};

// How often each reward has been won.
class RouletteStorageProvider {
public:
    explicit RouletteStorageProvider(RouletteStorageData& data) : _data(data) {}

    void IncreaseRewardCounter(const std::string& rewardId);
    int GetRewardsCount(const std::string& rewardId) const;
    int GetTotalRewardsCount() const;

private:
    RouletteStorageData& _data;
};

class PlayWithSoundProvider {
public:
    explicit PlayWithSoundProvider(PlayWithSoundStorageData& data) : _data(data) {}

    bool IsShowed() const { return _data.IsShowed; }
    // Saves nothing.
    void SetShowed() { _data.IsShowed = true; }

private:
    PlayWithSoundStorageData& _data;
};

class ScenarioDataProvider {
public:
    explicit ScenarioDataProvider(ScenarioData& data) : _data(data) {}

    const std::string& ScenarioId() const { return _data.ScenarioId; }
    void SetScenarioId(std::string value) { _data.ScenarioId = std::move(value); }

private:
    ScenarioData& _data;
};

class AdStorageDataProvider {
public:
    explicit AdStorageDataProvider(AdStorageData& data) : _data(data) {}

    int RewardSuccessful() const { return _data.RewardSuccessful; }
    void SetRewardSuccessful(int value) { _data.RewardSuccessful = value; }

private:
    AdStorageData& _data;
};

class InfinityGameEventStorageDataProvider {
public:
    explicit InfinityGameEventStorageDataProvider(InfinityGameEventStorageData& data) : _data(data) {}

    float PlayerHighScoreTime() const { return _data.PlayerHighScoreTime; }
    void SetPlayerHighScoreTime(float value) { _data.PlayerHighScoreTime = value; }
    // In whole seconds.
    TimeSpan PlayerHighScoreTimeSpan() const;
    int PlayerHighScoreKillCount() const { return _data.PlayerHighScoreKillCount; }
    void SetPlayerHighScoreKillCount(int value) { _data.PlayerHighScoreKillCount = value; }
    int EnergyAmount() const { return _data.EnergyAmount; }
    void SetEnergyAmount(int value) { _data.EnergyAmount = value; }
    DateTime NextAddEnergyTime() const { return _data.NextAddEnergyTime; }
    void SetNextAddEnergyTime(DateTime value) { _data.NextAddEnergyTime = value; }

private:
    InfinityGameEventStorageData& _data;
};

} // namespace dravelund
