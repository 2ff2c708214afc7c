#pragma once

#include "core/events/gui_events.h"
#include "engine/ecs/system.h"
#include "engine/routines/routine.h"

namespace dravelund {

class ArtefactData;
class CardPanelViewModel;

// The artefact choice at the exit portal: shows the cards, equips the confirmed one and tells the publisher, which
// holds the run clock paused until then.
class HandleShowCardPanelEventSystem : public System {
public:
    explicit HandleShowCardPanelEventSystem(CardPanelViewModel& cardPanelViewModel)
        : _cardPanelViewModel(cardPanelViewModel) {}

    void Run() override;

    // A card upgraded on the panel is the next level of what was offered: it takes the place of the owned artefact
    // that it outranks, and all levels in between leave the pool.
    static void SwapForUpgradedCard(Entity hero, AssetRef<ArtefactData> chosen);

private:
    Routine ProcessUpgradeEventAsync(ShowCardPanelEvent event);
    // Shows the offer and waits for the card that the player confirms.
    Task<AssetRef<BaseItemData>> SelectUpgradeAsync(std::vector<AssetRef<BaseItemData>> offer,
                                                    std::vector<AssetRef<BaseItemData>> drawNew);
    static void Apply(const ShowCardPanelEvent& event, AssetRef<BaseItemData> chosen);

    CardPanelViewModel& _cardPanelViewModel;
    Filter<ShowCardPanelEvent> _filter{World()};
};

} // namespace dravelund
