/*
 * Puts small classes in front of single save records, so that callers use named methods instead of
 * the fields. Each class holds a reference and no copy: a setter changes the save data at once,
 * and the record must outlive its provider. Writing the save out is a separate matter. The chest
 * and upgrade setters do it through their private Set, while the other setters change only the
 * record in memory.
 */
#pragma once

#include "shell/storage/records/feature_records.h"
#include "shell/storage/records/user_records.h"

namespace dravelund {

// The providers that are little more than their record.

class IStorageService;

// Hands out the whole record for reading and writing, so changes made through Data() pass no check
// and trigger no save here.
class UserDataProvider {
public:
    explicit UserDataProvider(UserData& data) : _data(data) {}

    UserData& Data() { return _data; }

private:
    UserData& _data;
};

// Each value is stored as given, without a range check, and no setter touches another field:
// setting AppRate leaves IsAppRated as it was.
class RateProvider {
public:
    explicit RateProvider(RateData& data) : _rateData(data) {}

    bool RateUsPopupShowed() const { return _rateData.RateUsPopupShowed; }
    void SetRateUsPopupShowed(bool value) { _rateData.RateUsPopupShowed = value; }
    bool IsAppRated() const { return _rateData.IsAppRated; }
    void SetIsAppRated(bool value) { _rateData.IsAppRated = value; }
    int AppRate() const { return _rateData.AppRate; }
    void SetAppRate(int value) { _rateData.AppRate = value; }
    int ImpressionsCount() const { return _rateData.ImpressionsCount; }
    void SetImpressionsCount(int value) { _rateData.ImpressionsCount = value; }
    DateTime LastShowTime() const { return _rateData.LastShowTime; }
    void SetLastShowTime(DateTime value) { _rateData.LastShowTime = value; }

private:
    RateData& _rateData;
};

// Keeps only its record: each setter saves through the process-wide storage service.
class ChestProvider {
public:
    explicit ChestProvider(ChestStorageData& data) : _chestStorageData(data) {}

    bool IsUnlocked() const { return _chestStorageData.IsUnlocked; }
    // Neither this nor SetLocked compares with the present state, so a call that changes nothing
    // still saves.
    void SetUnlocked() { Set(true); }
    void SetLocked() { Set(false); }

private:
    void Set(bool isUnlocked);

    ChestStorageData& _chestStorageData;
};

// The run upgrades that have been bought. Each setter saves.
class PurchasableUpgradesProvider {
public:
    // The storage service comes in from outside, unlike in ChestProvider, and is held by
    // reference, so it must live as long as this provider.
    PurchasableUpgradesProvider(PurchasableUpgradesData& data, IStorageService& storageService)
        : _data(data), _storageService(storageService) {}

    bool SecondDashCharge() const { return _data.SecondDashCharge; }
    // Passes the field itself, so that one Set can serve all four upgrades.
    void SetSecondDashCharge(bool value) { Set(_data.SecondDashCharge, value); }
    bool DashCooldownReduction() const { return _data.DashCooldownReduction; }
    void SetDashCooldownReduction(bool value) { Set(_data.DashCooldownReduction, value); }
    bool AdditionalLevelUpOption() const { return _data.AdditionalLevelUpOption; }
    void SetAdditionalLevelUpOption(bool value) { Set(_data.AdditionalLevelUpOption, value); }
    bool ExtraLife() const { return _data.ExtraLife; }
    void SetExtraLife(bool value) { Set(_data.ExtraLife, value); }

private:
    // `upgrade` must refer to a field of _data. With a reference to a local copy, the save would
    // be written without the change.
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
    // Summed anew on each call, so there is no separate total to keep in step: rewards won 2 and 3
    // times give 5.
    int GetTotalRewardsCount() const;

private:
    RouletteStorageData& _data;
};

// A flag that goes one way: nothing in this class clears it.
class PlayWithSoundProvider {
public:
    explicit PlayWithSoundProvider(PlayWithSoundStorageData& data) : _data(data) {}

    bool IsShowed() const { return _data.IsShowed; }
    // Saves nothing.
    void SetShowed() { _data.IsShowed = true; }

private:
    PlayWithSoundStorageData& _data;
};

// The id is stored unchecked, so the caller must pass one that means something to the readers.
class ScenarioDataProvider {
public:
    explicit ScenarioDataProvider(ScenarioData& data) : _data(data) {}

    const std::string& ScenarioId() const { return _data.ScenarioId; }
    void SetScenarioId(std::string value) { _data.ScenarioId = std::move(value); }

private:
    ScenarioData& _data;
};

// The setter replaces the number and does not add to it, so a caller that counts must read the old
// value first.
class AdStorageDataProvider {
public:
    explicit AdStorageDataProvider(AdStorageData& data) : _adStorageData(data) {}

    int RewardSuccessful() const { return _adStorageData.RewardSuccessful; }
    void SetRewardSuccessful(int value) { _adStorageData.RewardSuccessful = value; }

private:
    AdStorageData& _adStorageData;
};

// The high-score setters overwrite without comparing, so the caller decides whether a result is
// better. Time and kill count are set separately, as are the energy and the time of its next
// addition, and the caller has to keep each pair in step.
class InfinityGameEventStorageDataProvider {
public:
    explicit InfinityGameEventStorageDataProvider(InfinityGameEventStorageData& data) : _data(data) {}

    // In seconds with the fraction, which PlayerHighScoreTimeSpan drops.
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
