/*
 * Registers the offer handlers and, separately, the one-frame events they answer; a try run leaves
 * out the normal-upgrades handler but still registers its event, so a request raised there goes
 * unanswered by this module.
 */
#include "progression/offers/hero_progress_module.h"

#include "meta/progression/startup/game_startup_service.h"
#include "progression/offers/offer_systems.h"

namespace dravelund {

void HeroProgressModuleInjector::InjectSystems(SystemList& systems) const {
    AddIf<HandleGivePlayerNormalUpgradesEventSystem>(systems, !_startup.IsTryMode());
    systems.Add<HandleGivePlayerArtefactEventSystem>().Add<HandleGivePlayerDropChestEventSystem>();
}

void HeroProgressModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<GivePlayerNormalUpgradesEvent>()
        .OneFrame<GivePlayerArtefactEvent>()
        .OneFrame<GivePlayerDropChestEvent>();
}

} // namespace dravelund
