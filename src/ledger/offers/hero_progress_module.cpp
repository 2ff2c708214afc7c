/*
 * Registers the systems that answer the three offer events and declares those events one-frame, so
 * each must be answered in the update that raises it. A try run still declares the level-up event.
 */
#include "ledger/offers/hero_progress_module.h"

#include "ledger/offers/offer_systems.h"
#include "ledger/run_hero.h"

namespace dravelund {

void HeroProgressModuleInjector::InjectSystems(SystemList& systems) const {
    AddIf<HandleGivePlayerNormalUpgradesEventSystem>(systems, !_run.IsTryMode());
    systems.Add<HandleGivePlayerArtefactEventSystem>().Add<HandleGivePlayerDropChestEventSystem>();
}

void HeroProgressModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<GivePlayerNormalUpgradesEvent>()
        .OneFrame<GivePlayerArtefactEvent>()
        .OneFrame<GivePlayerDropChestEvent>();
}

} // namespace dravelund
