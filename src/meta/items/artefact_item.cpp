/*
 * Works out which artefacts a hero can be given, draws one of them and grants it. Upgrades of
 * owned artefacts come first, and new ones from the hero's pool are drawn only when there is no
 * upgrade. The offers are rebuilt from the hero's components at each call, so they follow what
 * other rewards have changed. The item itself remembers only the artefact that was selected, and
 * GetItem checks that choice again before it grants.
 */
#include "meta/items/artefact_item.h"

#include "core/ecs/world_provider.h"
#include "core/utils/sampling.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/offer_components.h"

namespace dravelund {
namespace {

// An artefact that can be granted now, along with the owned entity that it would take the place
// of.
struct Offer {
    AssetRef<ArtefactData> Artefact;
    Entity Replaces; // Null for a new one.
};

// The result points into the given vector and is good only as long as that vector is alive and
// unchanged.
const Offer* Find(const std::vector<Offer>& offers, AssetRef<ArtefactData> artefact) {
    const auto found = std::ranges::find(offers, artefact, &Offer::Artefact);
    return found == offers.end() ? nullptr : &*found;
}

std::vector<Offer> Upgrades(Entity hero) {
    std::vector<Offer> offers;
    // Two owned artefacts that lead to the same upgrade make one offer, which stays with the first
    // of them. An artefact without a next level makes none.
    for (const Entity owned : hero.Get<InventoryComponent>().Artefacts)
        if (const auto next = owned.Get<ArtefactComponent>().ArtefactDataRef->UpgradeData();
            next && !Find(offers, next))
            offers.push_back({next, owned});
    return offers;
}

std::vector<Offer> NewArtefacts(Entity hero) {
    // A hero without a level-up configuration is offered nothing new.
    const auto* levelUp = hero.TryGet<LevelUpConfigurationComponent>();
    if (!levelUp || !levelUp->LevelUpConfig) return {};
    // A hero with full slots gets nothing new but can still be offered upgrades, which take no
    // further slot.
    if (std::ssize(hero.Get<InventoryComponent>().Artefacts) >= levelUp->LevelUpConfig->MaxArtefactsCount) return {};
    std::vector<Offer> offers;
    for (const auto artefact : *levelUp->ArtefactsPool) {
        // A pool with a duplicate yields no offers at all, not just one fewer.
        if (Find(offers, artefact)) {
            Log::Error("The artefact pool lists {0} twice", artefact->ArtefactId());
            return {};
        }
        offers.push_back({artefact});
    }
    return offers;
}

std::optional<Offer> GetArtefact(Entity hero) {
    std::vector<Offer> offers = Upgrades(hero);
    if (offers.empty()) offers = NewArtefacts(hero);
    if (!offers.empty()) return SampleOne(offers);
    Log::Info("No artifacts available");
    return std::nullopt;
}

// Looks among upgrades and new artefacts alike, so a selected new one stays valid even if an
// upgrade has turned up since. The offer is returned by value because both lists end with the
// loop.
std::optional<Offer> StillOnOffer(Entity hero, AssetRef<ArtefactData> artefact) {
    for (const std::vector<Offer>& offers : {Upgrades(hero), NewArtefacts(hero)})
        if (const Offer* offer = Find(offers, artefact)) return *offer;
    return std::nullopt;
}

void Grant(Entity hero, const Offer& offer) {
    auto& pool = *hero.Get<LevelUpConfigurationComponent>().ArtefactsPool;
    if (offer.Replaces.IsNull()) {
        offer.Artefact->Equip(hero);
        std::erase(pool, offer.Artefact);
        return;
    }
    const auto owned = offer.Replaces.Get<ArtefactComponent>().ArtefactDataRef;
    // Neither the replaced level nor the next one may stay in the pool, or the hero could later be
    // offered it as new.
    std::erase(pool, owned);
    std::erase(pool, offer.Artefact);
    owned->Upgrade(hero, offer.Replaces);
}

} // namespace

bool UpgradeArtefactOrGetNewInGameGameItemData::CanGetGameItem() {
    // The draw is thrown away: this only asks whether there is one, and SelectArtefact draws
    // again.
    return GetArtefact(WorldProvider::Hero()).has_value();
}

void UpgradeArtefactOrGetNewInGameGameItemData::SelectArtefact() {
    // Left null when there is nothing to offer.
    Artefact = GetArtefact(WorldProvider::Hero()).value_or(Offer()).Artefact;
}

void UpgradeArtefactOrGetNewInGameGameItemData::GetItem() {
    const Entity hero = WorldProvider::Hero();
    // A hero who died before the pick-up gets nothing.
    if (!hero.IsAlive()) return;
    std::optional<Offer> offer = StillOnOffer(hero, Artefact);
    // Also the way taken when nothing was selected, since a null artefact matches no offer.
    if (!offer) offer = GetArtefact(hero);
    if (offer) Grant(hero, *offer);
}

} // namespace dravelund
