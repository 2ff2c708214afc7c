#pragma once

#include "core/events/gui_events.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "gameplay/combat/offer_components.h"
#include "ledger/offers/offer_components.h"

namespace dravelund {

class FieldCover;
class RunWorlds;
class TimeTracker;

// Turns the level-ups of an update into offers, shown one after the other while the run is paused. A card upgrades an
// ability that the hero carries, adds a new one, heals a badly hurt hero or, rarely, gives an extra life.
class HandleGivePlayerNormalUpgradesEventSystem : public System {
public:
    void Init() override;
    void Run() override;

private:
    Routine OfferEach(int count);
    UpgradeActions GetPossibleUpgrades(Entity hero, int count, bool includePassives);
    std::vector<AssetRef<AbilityData>> GetAbilityUpgrades(Entity hero);
    std::vector<AssetRef<AbilityData>> GetNewAbilities(Entity hero);
    static void ValidateItemsPool(Entity hero);

    // Every candidate's action, for the offer being built.
    UpgradeActions _upgradeActions;
    Ref<RunWorlds> _worlds;
    Ref<TimeTracker> _clock;
    Filter<GivePlayerNormalUpgradesEvent> _eventFilter{World()};
};

// Behind the field's cover at a stage's portal: the artefact cards, and then the next stage.
class HandleGivePlayerArtefactEventSystem : public System {
public:
    void Init() override;
    void Run() override;

private:
    Routine OfferArtefacts();
    UpgradeActions GetPossibleUpgrades(Entity hero, int count);
    std::vector<AssetRef<ArtefactData>> GetArtefactUpgrades(Entity hero);
    std::vector<AssetRef<ArtefactData>> GetNewArtefacts(Entity hero);
    static void ValidateItemsPool(Entity hero);

    // Shared by both draws of one offer.
    UpgradeActions _upgradeActions;
    Ref<RunWorlds> _worlds;
    Ref<TimeTracker> _clock;
    const FieldCover* _cover = nullptr; // Outlives the list.
    Filter<GivePlayerArtefactEvent> _filter{World()};
};

// Hands each chest that was picked up to the interface, which pauses the run while it grants the rewards.
class HandleGivePlayerDropChestEventSystem : public System {
public:
    void Init() override;
    void Run() override;

private:
    Ref<RunWorlds> _worlds;
    Filter<GivePlayerDropChestEvent> _filter{World()};
};

} // namespace dravelund
