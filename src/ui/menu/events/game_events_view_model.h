/*
 * Holds the data and commands behind the events menu without touching a widget.
 * GameEventsViewModel owns the endless event's view model and passes Initialize and Dispose on to
 * it; its Show and Hide raise events for the view to answer, while RequestHide goes to the state
 * machine instead. The energy and record getters read from the infinity service at each call, so
 * no copy here can go stale.
 */
#pragma once

#include "core/utils/observable.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "meta/infinity/infinity_game_service.h"
#include "ui/screens/view.h"

namespace dravelund {

class IAdsService;
class IGameStartupService;
class IStorageService;
class MainMenuStateMachine;

// The endless event's panel: its records, its energy, and a run paid with energy or an ad.
class InfinityGameEventViewModel : public IViewModel, public Owner {
public:
    // The services are kept as references and must outlive this object; the destructor still
    // reaches the infinity service through Dispose.
    InfinityGameEventViewModel(IInfinityGameService& infinity, IGameStartupService& startup, IAdsService& ads,
                               MainMenuStateMachine& stateMachine, IStorageService& storage)
        : _infinity(infinity), _startup(startup), _ads(ads), _stateMachine(stateMachine), _storage(storage) {}
    // Does nothing more if Dispose has already run or Initialize never did.
    ~InfinityGameEventViewModel() override { Dispose(); }

    void Initialize();
    void Dispose();

    bool EnergyIsFull() const { return _infinity.EnergyIsFull(); }
    int EnergyAmount() const { return _infinity.EnergyAmount(); }
    int MaxEnergyAmount() const { return _infinity.MaxEnergyAmount(); }
    DateTime NextAddEnergyTime() const { return _infinity.NextAddEnergyTime(); }
    TimeSpan PlayerHighScoreTimeSpan() const { return _infinity.PlayerHighScoreTimeSpan(); }
    int PlayerHighScoreKillCount() const { return _infinity.PlayerHighScoreKillCount(); }
    AssetRef<GameProductData> AttemptPurchasableItem() const { return _infinity.AttemptPurchasableItem(); }
    int AddEnergyAmount() const { return _infinity.AddEnergyAmount(); }

    // Free with ad removal bought; else one energy; else a rewarded ad, and free again when none is ready.
    void PlayInfinityGame();

    // Passes on the service's OnAddedEnergyAmount, between Initialize and Dispose.
    Event<> OnAddedEnergyAmountEvent;

private:
    bool AdsRemoved() const;
    void StartGame();

    IInfinityGameService& _infinity;
    IGameStartupService& _startup;
    IAdsService& _ads;
    MainMenuStateMachine& _stateMachine;
    IStorageService& _storage;
    // True exactly while this object is subscribed to the infinity service.
    bool _initialized = false;
};

// The menu's timed events. The endless one is the only one there is.
class GameEventsViewModel : public IViewModel {
public:
    GameEventsViewModel(IInfinityGameService& infinity, IGameStartupService& startup, IAdsService& ads,
                        MainMenuStateMachine& stateMachine, IStorageService& storage)
        : InfinityGameEventEnabled(infinity.EventEnabled),
          InfinityGameEvent(infinity, startup, ads, stateMachine, storage),
          _stateMachine(stateMachine) {}

    void Initialize() { InfinityGameEvent.Initialize(); }
    void Dispose() { InfinityGameEvent.Dispose(); }
    void Show() const { OnShowEvent.Raise(); }
    void Hide() const { OnHideEvent.Raise(); }
    void RequestHide() const;

    Event<> OnShowEvent, OnHideEvent;
    // A reference to the service's observable, not a copy: its current value is seen here, and it
    // must outlive this view model.
    const Observable<bool>& InfinityGameEventEnabled;
    InfinityGameEventViewModel InfinityGameEvent;

private:
    MainMenuStateMachine& _stateMachine;
};

} // namespace dravelund
