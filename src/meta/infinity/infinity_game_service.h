/*
 * Declares the endless mode's authored settings, the service that the rest of the game sees, and
 * its implementation over the save. The getters pass through to the configuration or the save, so
 * the service holds no copy of the energy or the records. Its own state is the outcome of the last
 * run, the enabled flag and the handle of the refill routine. Initialize has to run before energy
 * comes back by itself.
 */
#pragma once

#include "core/utils/observable.h"
#include "core/utils/serializable_time_span.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"

namespace dravelund {

class GameProductData;
class IStorageService;
class InfinityGameEventStorageDataProvider;

class IInfinityGameConfiguration {
public:
    virtual ~IInfinityGameConfiguration() = default;

    // For sale with soft money, though no screen sells it yet.
    virtual AssetRef<GameProductData> AttemptPurchasableItem() const = 0;
    // The time between two refills. The service divides by it, so it must be above zero, which the
    // configuration's Describe checks.
    virtual TimeSpan AddEnergyTimeSpan() const = 0;
    // Only for show: each refill adds one.
    virtual int AddEnergyAmount() const = 0;
    // Refills stop here. It limits what the clock gives, and EnergyIsFull measures against it.
    virtual int MaxEnergyAmount() const = 0;
};

class InfinityGameConfiguration : public Asset, public IInfinityGameConfiguration {
public:
    void Describe(Fields& fields) override;

    AssetRef<GameProductData> AttemptPurchasableItem() const override { return _attemptPurchasableItem; }
    // Converted at each call from the authored form, which is the one that Describe reads.
    TimeSpan AddEnergyTimeSpan() const override { return ToTimeSpan(_addEnergyTimeSpan); }
    int AddEnergyAmount() const override { return _addEnergyAmount; }
    int MaxEnergyAmount() const override { return _maxEnergyAmount; }

private:
    AssetRef<GameProductData> _attemptPurchasableItem;
    SerializableTimeSpan _addEnergyTimeSpan{1};
    int _addEnergyAmount = 1;
    int _maxEnergyAmount = 3;
};

// The endless mode's records, and the energy that its runs cost. Energy comes back by itself, also while the game is
// closed.
class IInfinityGameService {
public:
    virtual ~IInfinityGameService() = default;

    Observable<bool> EventEnabled;
    // Raised after the waiting routine has credited a refill, not for the catch-up in Initialize.
    // One raise may stand for several refills if the wait ended late.
    Event<> OnAddedEnergyAmount;

    virtual TimeSpan PlayerHighScoreTimeSpan() const = 0;
    virtual int PlayerHighScoreKillCount() const = 0;
    virtual int EnergyAmount() const = 0;
    // At or above the cap, so that an amount saved under a higher cap still counts as full.
    bool EnergyIsFull() const { return EnergyAmount() >= MaxEnergyAmount(); }
    virtual DateTime NextAddEnergyTime() const = 0;
    virtual int AddEnergyAmount() const = 0;
    virtual int MaxEnergyAmount() const = 0;
    virtual AssetRef<GameProductData> AttemptPurchasableItem() const = 0;
    // Of the last endless run since the launch.
    bool NewHighScore = false;
    // Cut to whole seconds, and set by each run, whether or not it is a record.
    TimeSpan LastTimeSpan;
    // The time is in seconds. Either record can be beaten without the other, and one is enough to
    // set NewHighScore.
    virtual void UpdateHighScore(float time, int killCount) = 0;
    // Spends one energy, if there is one.
    virtual bool TryPurchaseGame() = 0;

    virtual void Initialize() = 0;
};

// Keeps references to the configuration and the storage, so both must outlive it.
class InfinityGameService : public IInfinityGameService, public Owner {
public:
    InfinityGameService(const IInfinityGameConfiguration& configuration, IStorageService& storage)
        : _configuration(configuration), _storage(storage) {}

    TimeSpan PlayerHighScoreTimeSpan() const override;
    int PlayerHighScoreKillCount() const override;
    int EnergyAmount() const override;
    DateTime NextAddEnergyTime() const override;
    int AddEnergyAmount() const override { return _configuration.AddEnergyAmount(); }
    int MaxEnergyAmount() const override { return _configuration.MaxEnergyAmount(); }
    AssetRef<GameProductData> AttemptPurchasableItem() const override {
        return _configuration.AttemptPurchasableItem();
    }
    void UpdateHighScore(float time, int killCount) override;
    bool TryPurchaseGame() override;

    void Initialize() override;

private:
    // Fetched at each use and not kept, so that a replaced save is seen at once. It hands out a
    // mutable provider although it is const, which lets the const getters share it with the
    // methods that write.
    InfinityGameEventStorageDataProvider& Saved() const;
    // Credits every refill that is due. It changes and saves nothing while the next one still lies
    // ahead.
    void UpdateEnergyAmount();
    void StartAwaitAddEnergy();
    Routine AddEnergyTask();

    const IInfinityGameConfiguration& _configuration;
    IStorageService& _storage;
    // Tells StartAwaitAddEnergy whether a wait is still running.
    RoutineHandle _addEnergyTask;
};

} // namespace dravelund
