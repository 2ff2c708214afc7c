/*
 * Turns the level-ups of one update into a routine that holds the game paused while it shows one
 * offer after another. For each offer the pool is pruned, candidates are gathered from the carried
 * abilities and the pool, and cards are drawn from both lists. Gathering also registers each
 * candidate's action in _upgradeActions, which the drawing reads, so it has to come first. The
 * actions run after the offer is built, so they check again that the hero is alive.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "engine/base/random.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/weapons/expand_zone_weapon_logic.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "ledger/offers/offer_systems.h"
#include "ledger/offers/offers.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {
namespace {

// Counted in real time, since the game is paused while an offer is open.
constexpr double SecondsBetweenLooks = 0.01;

bool CanAddRestoringHealthAbility(Entity hero, const LevelUpConfigurationComponent& offers) {
    if (!offers.LevelUpConfig->RestoringHealthAbility() || hero.Has<AppliedRestoringHealthAbilityTag>()) return false;
    // The comparison is strict: with a maximum of 200 and a multiplier of 0.3 the card needs
    // health below 60, and at exactly 60 it is not offered.
    return hero.Get<HealthComponent>().CurrentHealth <
           hero.Get<MaxHealthComponent>().GetClampedValue() * offers.LevelUpConfig->MaxHealthMultiplier();
}

// Only for those who have been through the tutorial.
bool CanAddAdditionalLiveAbility(Entity hero, const LevelUpConfig& config, IStorageService& storage) {
    if (!config.AdditionalLiveAbility() || hero.Has<AppliedAdditionalLiveAbilityTag>()) return false;
    // The roll comes before the look at the tutorial, so random numbers are used up alike whether
    // or not it was finished.
    const bool lucky = Random::Value() < config.AdditionalLiveAbilityGetChance();
    return lucky && storage.User().Data().TutorialProgressionData.DidFinishTutorialGame;
}

// Cards that are never equipped: taking one runs it once on the hero.
std::function<void()> ExecuteOn(Entity hero, AssetRef<AbilityData> ability) {
    return [hero, ability] {
        if (hero.IsAlive()) ability->AbilityComponent.AbilityLogic->Execute(hero, {});
    };
}

std::vector<AssetRef<AbilityData>>& PoolOf(Entity hero) {
    return *hero.Get<LevelUpConfigurationComponent>().AbilitiesPool;
}

int CountActive(Entity hero) {
    return static_cast<int>(std::ranges::count_if(hero.Get<InventoryComponent>().Abilities, [](Entity ability) {
        return ability.Get<AbilityComponent>().AbilityDataRef->AbilityType() == AbilityTypeEnum::Active;
    }));
}

void ExpandZoneAt(Entity hero) {
    if (!hero.IsAlive()) return;
    const auto* zone = hero.TryGet<LevelUpExpandZoneComponent>();
    if (zone && zone->LevelUpExpandZoneWeaponLogic) zone->LevelUpExpandZoneWeaponLogic->CreateExpandZone(hero);
}

} // namespace

void HandleGivePlayerNormalUpgradesEventSystem::Init() {
    _worlds = Injected<RunWorlds>();
    _clock = Injected<TimeTracker>();
}

void HandleGivePlayerNormalUpgradesEventSystem::Run() {
    if (_eventFilter.IsEmpty() || !OffersOf(_worlds->Hero())) return;
    // The routine outlives this update and the events do not, so it is given their number rather
    // than the filter.
    StartRoutine(OfferEach(_eventFilter.Count()));
}

Routine HandleGivePlayerNormalUpgradesEventSystem::OfferEach(int count) {
    // Waits out a pause that is already on, so the offer does not open over whatever holds it.
    // This must stay ahead of PauseGame, or the routine would wait for its own pause to end.
    co_await WaitWhile([this] { return _clock->IsPaused(); });
    const Ref<TimeTracker> clock = _clock;
    clock->PauseGame();
    // An exception is logged and falls through to the unpause below; without the catch the run
    // would stay paused.
    try {
        for (int offered = 0; offered < count; ++offered) {
            // The hero is read anew for every offer, as it may have gone while the last one was
            // open.
            const Entity hero = _worlds->Hero();
            if (!OffersOf(hero)) break;
            // An entry left from the last offer would make the gathering skip that ability as
            // already registered.
            _upgradeActions.clear();
            ValidateItemsPool(hero);
            UpgradeActions offer =
                GetPossibleUpgrades(hero, OffersOf(hero)->LevelUpOptionsCount, CountActive(hero) > 2);
            // With nothing to offer, the rest of the batch is dropped: if the second of three
            // level-ups finds no card, the third is not tried.
            if (offer.empty()) break;

            // Shared with the callback, which may be held longer than this routine lives.
            const auto finished = std::make_shared<bool>(false);
            Globals<StartNormalUpgradesProcessEvent>::Publish(_worlds->GuiWorld(),
                                                              {std::move(offer), [finished] { *finished = true; }});
            while (!*finished)
                co_await WaitForSecondsRealtime(SecondsBetweenLooks);
        }
    } catch (...) {
        Log::Exception();
    }
    if (clock) clock->UnpauseGame();
    // Once for the batch, however many offers were shown, and also when there was none.
    ExpandZoneAt(_worlds->Hero());
}

UpgradeActions HandleGivePlayerNormalUpgradesEventSystem::GetPossibleUpgrades(Entity hero, int count,
                                                                              bool includePassives) {
    std::vector<AssetRef<AbilityData>> upgrades = GetAbilityUpgrades(hero);
    std::vector<AssetRef<AbilityData>> news = GetNewAbilities(hero);
    // New passives wait until the hero carries three active abilities. Upgrades of passives
    // already carried are not filtered.
    if (!includePassives)
        std::erase_if(news,
                      [](AssetRef<AbilityData> ability) { return ability->AbilityType() == AbilityTypeEnum::Passive; });

    const LevelUpConfigurationComponent& offers = *OffersOf(hero);
    const LevelUpConfig& config = *offers.LevelUpConfig;
    // Abilities outside the hero's own pool weigh more.
    const auto multiplier = [&](AssetRef<AbilityData> ability) {
        return Lists(*offers.SelfAbilitiesPool, ability) ? 1.f : config.SelfAbilitiesWeightMultiplier();
    };

    UpgradeActions offer;
    Drawing drawing{offer, _upgradeActions, count};
    // A draw from the new abilities may take nothing, so the loop counts the cards still wanted
    // and not its rounds. It ends early when both lists run out.
    while (drawing.Remaining >= 1) {
        // With an UpgradeChance of 0.4, about four draws in ten go to the upgrades while both
        // lists have candidates. Once one list is empty the other is used without a roll.
        const bool upgrade = !upgrades.empty() && (news.empty() || Random::Value() <= config.UpgradeChance());
        if (upgrade)
            drawing.Take(upgrades, 0);
        else if (!news.empty())
            drawing.TakeOneOf(news, multiplier);
        else
            break;
    }

    if (CanAddAdditionalLiveAbility(hero, config, Injected<IStorageService>()) &&
        !offer.Contains(config.AdditionalLiveAbility())) {
        const std::function<void()> extraLife = ExecuteOn(hero, config.AdditionalLiveAbility());
        // The extra life is added after the draw. If three cards were wanted and three dealt, it
        // replaces the first; if only two could be dealt, it takes the free place.
        if (drawing.Remaining == 0)
            ReplaceFirst(offer, config.AdditionalLiveAbility(), extraLife);
        else
            offer.Add(config.AdditionalLiveAbility(), extraLife);
    }
    return offer;
}

std::vector<AssetRef<AbilityData>> HandleGivePlayerNormalUpgradesEventSystem::GetAbilityUpgrades(Entity hero) {
    std::vector<AssetRef<AbilityData>> upgrades;
    for (const Entity ability : hero.Get<InventoryComponent>().Abilities) {
        const AssetRef<AbilityData> current = ability.Get<AbilityComponent>().AbilityDataRef;
        const AssetRef<AbilityData> next = current->UpgradeData();
        // Skips an ability with no further level. When two carried abilities lead to the same
        // upgrade, there is one card, and it upgrades the first of them.
        if (!next || _upgradeActions.Contains(next)) continue;
        upgrades.push_back(next);
        _upgradeActions.Add(next, [hero, ability, current, next] {
            if (!hero.IsAlive()) return;
            // Both levels leave the pool, so neither can come back as a new ability.
            std::erase(PoolOf(hero), current);
            std::erase(PoolOf(hero), next);
            current->Upgrade(hero, ability);
        });
    }
    // The drawing takes upgrades from the front, so their order here decides which are offered.
    Shuffle(upgrades);
    return upgrades;
}

std::vector<AssetRef<AbilityData>> HandleGivePlayerNormalUpgradesEventSystem::GetNewAbilities(Entity hero) {
    const LevelUpConfigurationComponent& offers = *OffersOf(hero);
    const LevelUpConfig& config = *offers.LevelUpConfig;
    const float slots = hero.Get<AdditionalAbilitiesComponent>().GetClampedValue() + config.MaxAbilitiesCount();
    const float owned = static_cast<float>(hero.Get<InventoryComponent>().Abilities.size());
    const bool canHeal = CanAddRestoringHealthAbility(hero, offers);
    std::vector<AssetRef<AbilityData>> news;
    const auto addHeal = [&] {
        if (canHeal && !_upgradeActions.Contains(config.RestoringHealthAbility())) {
            _upgradeActions.Add(config.RestoringHealthAbility(), ExecuteOn(hero, config.RestoringHealthAbility()));
            news.push_back(config.RestoringHealthAbility());
        }
    };
    // With a maximum of 6 and 1 additional slot, a hero who owns seven abilities gets no new ones,
    // and only the healing card can be a candidate.
    if (slots <= owned) {
        addHeal();
        return news;
    }

    // A pool may list an ability twice, when it joins the pools of several heroes: it is offered once.
    for (const AssetRef<AbilityData> ability : *offers.AbilitiesPool) {
        if (_upgradeActions.Contains(ability)) continue;
        news.push_back(ability);
        _upgradeActions.Add(ability, [hero, ability] {
            if (!hero.IsAlive()) return;
            ability->Equip(hero);
            // Removes every copy, so an ability listed twice does not return after it has been
            // taken.
            std::erase(PoolOf(hero), ability);
        });
    }
    addHeal();
    Shuffle(news);
    return news;
}

void HandleGivePlayerNormalUpgradesEventSystem::ValidateItemsPool(Entity hero) {
    std::vector<const ItemDescription*> carried;
    for (const Entity ability : hero.Get<InventoryComponent>().Abilities)
        carried.push_back(&ability.Get<AbilityComponent>().AbilityDataRef->ItemDescription());
    // Descriptions are compared by address, not the abilities themselves, so another level that
    // shares the description of a carried ability goes too. Null entries go as well, since the
    // gathering does not test for them. The hero's own pool is changed, not a copy.
    std::erase_if(PoolOf(hero), [&](AssetRef<AbilityData> ability) {
        return !ability || Lists(carried, &ability->ItemDescription());
    });
}

} // namespace dravelund
