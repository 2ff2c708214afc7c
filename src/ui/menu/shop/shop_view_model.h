#pragma once

#include "core/utils/observable.h"
#include "engine/base/event.h"
#include "ui/screens/view.h"

namespace dravelund {

class IRewardStockpileService;
class IStorageService;
class MainMenuStateMachine;

// The shop: one long page of sections, and the book shop as a second page.
class ShopViewModel : public IViewModel {
public:
    ShopViewModel(IRewardStockpileService& rewardStockpile, IStorageService& storage,
                  MainMenuStateMachine& stateMachine);

    // Counted as a visit of the store.
    void Show() const;
    void Hide() const { OnHideRequestedEvent.Raise(); }
    // These three open the shop at one place; the first two expect it shown already.
    void ShowStockpile() const { OnShowStockpileRequestedEvent.Raise(); }
    void ShowDailyRewards() const { OnShowDailyRewardsRequestedEvent.Raise(); }
    // The book shop alone, from outside the menu's states: its back button hides the whole shop.
    void ShowLibraryAndHideOnBack() const { OnShowLibraryAndHideOnBackRequestedEvent.Raise(); }
    void Close();

    bool DidBuyNewPlayerCombo() const;
    // The books are sold once the mind is open.
    bool DisplayBookOffers() const;

    Event<> OnShowRequestedEvent, OnHideRequestedEvent, OnShowLibraryAndHideOnBackRequestedEvent,
        OnShowDailyRewardsRequestedEvent, OnShowStockpileRequestedEvent;
    const Observable<bool>& CanCreateNewcomersOfferProduct;
    IRewardStockpileService& RewardStockpileService;
    IStorageService& StorageService;

private:
    MainMenuStateMachine& _stateMachine;
};

} // namespace dravelund
