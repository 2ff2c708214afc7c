#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "ui/screens/view.h"

#include <vector>

namespace dravelund {

class BaseItemData;
class IAdsService;
class IStorageService;

// The artefact cards of the exit portal: the offer and the second offer that drawing anew deals, and the card that the
// player confirms.
class CardPanelViewModel : public IViewModel {
public:
    CardPanelViewModel(IStorageService& storage, IAdsService& ads) : _storage(storage), _ads(ads) {}

    void SetupCards(std::vector<AssetRef<BaseItemData>> itemsData,
                    std::vector<AssetRef<BaseItemData>> drawNewItemsData);
    void Show() { OnShowRequestedEvent.Raise(); }
    void Hide() { OnHideRequestedEvent.Raise(); }
    void SelectUpgrade(AssetRef<BaseItemData> itemData) { OnSelectItemUpgrade.Raise(itemData); }

    // Pays one key, from those of the run first. False, with nothing taken, when there is none.
    bool TryUnlockCardWithKeys();
    int GetUnlockPrice() const { return UnlockPrice; }
    // The run's keys and the wallet's; none without a living hero.
    int GetKeysAmount() const;
    bool ShowAllAvailable() const;

    std::vector<AssetRef<BaseItemData>> ItemsData;
    std::vector<AssetRef<BaseItemData>> DrawNewItemsData;

    Event<AssetRef<BaseItemData>> OnSelectItemUpgrade;
    Event<> OnShowRequestedEvent;
    Event<> OnHideRequestedEvent;

private:
    static constexpr int UnlockPrice = 1;

    IStorageService& _storage;
    IAdsService& _ads;
};

} // namespace dravelund
