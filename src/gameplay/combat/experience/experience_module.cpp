/*
 * Adds gained experience to its receivers, trades it for levels, and keeps the level-up pools in
 * line with what the hero carries. Control passes between the systems through events on the
 * entities: the first publishes LevelUpEvent, and the second, which must be added after it, raises
 * CurrentLevel by the event's count. The other two work on lists of abilities and artefacts that
 * the hero shares with the scenario's configuration, so an edit through either is seen by both.
 */
#include "gameplay/combat/experience/experience_module.h"

#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/achievement_events.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/rule_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

// Leaves CurrentLevel alone: it only counts the levels paid for, and HandlePlayerLevelUpSystem
// adds them. If the two fell out of step, the next levels would be priced wrongly.
class HandleAddExperienceEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        for (auto [learner, gain, experience] : _learners) {
            // The stat is a percentage: an event of 10 with a gain of 120 adds 12.
            experience.CurrentExperience += gain.Value * learner.Get<ExperienceGainComponent>().GetClampedValue() / 100;
            if (const int levels = SpendOnLevels(experience)) Globals<LevelUpEvent>::Publish(learner, {levels});
        }
        if (_heroes.IsEmpty()) return;
        Globals<UpdateExperienceGuiPanelEvent>::Publish(_worlds->GuiWorld());
        const auto [hero, gain] = _heroes.First();
        hero.Get<ExperienceGainedStatisticsComponent>().ExperienceGained += gain.Value;
    }

private:
    // Ends the loop even for an amount too large for a float to take anything from.
    static constexpr int MostLevelsAtOnce = 1000;

    // Takes the price of each level off the experience in turn and returns how many were paid for;
    // the rest stays towards the next. From level 1 with 25 experience it pays 5 and 15, stops
    // with 5 left against a price of 25, and returns 2.
    static int SpendOnLevels(ExperienceComponent& experience) {
        int levels = 0;
        for (; levels < MostLevelsAtOnce; ++levels) {
            const auto needed = static_cast<float>(ExperienceForNextLevel(experience.CurrentLevel + levels));
            // The negated comparison also stops at not-a-number, which a plain less-than would let
            // through.
            if (!(experience.CurrentExperience >= needed)) break;
            experience.CurrentExperience -= needed;
        }
        return levels;
    }

    Ref<RunWorlds> _worlds;
    Filter<AddExperienceEvent, ExperienceComponent> _learners{World()};
    Filter<AddExperienceEvent, PlayerTag> _heroes{World()};
};

class HandlePlayerLevelUpSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        for (auto [learner, levelUp, experience] : _learners)
            for (int i = 0; i < levelUp.Count; ++i) {
                ++experience.CurrentLevel;
                // Other learners gain the level but bring no offer; the hero's is published for
                // the next update.
                if (learner.Has<PlayerTag>())
                    Globals<GivePlayerNormalUpgradesEvent>::PublishDelayed(_worlds->ScenarioWorld());
            }
        if (!_heroes.IsEmpty()) Globals<UpdateExperienceGuiPanelEvent>::Publish(_worlds->GuiWorld());
        // Runs after the loop above, so the achievement carries the final level even when several
        // were gained at once.
        for (auto [hero, levelUp, experience, id] : _heroes)
            Globals<HeroLevelAchievementEvent>::Publish(_worlds->ScenarioWorld(),
                                                        {id.CharacterId, experience.CurrentLevel});
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<LevelUpEvent, ExperienceComponent> _learners{World()};
    Filter<LevelUpEvent, ExperienceComponent, CharacterIdComponent, PlayerTag> _heroes{World()};
};

// The artefact itself, and the levels up to two below it.
bool IsOwnedOrBelow(const ArtefactData& candidate, const ArtefactData& owned) {
    // In a chain of four levels where the third is owned, the first, second and third match and
    // the fourth does not. An artefact without an upgrade has a null next and matches only itself.
    const ArtefactData* const next = candidate.UpgradeData().Get();
    return &candidate == &owned || next == &owned || (next && next->UpgradeData().Get() == &owned);
}

// Gives each new hero the scenario's level-up pools, without the artefacts that the hero already has and the levels
// below them. The hero shares the configuration's lists, so the artefacts it leaves out are gone from them too.
class SetupHeroLevelUpComponentSystem : public System {
public:
    void Run() override {
        // Without a configuration a hero waits.
        if (_hero.IsEmpty() || _configuration.IsEmpty()) return;
        for (Entity hero : _hero.Entities()) {
            const HeroUpgradesConfigurationComponent& configuration =
                _configuration.EntityAt(0).Get<HeroUpgradesConfigurationComponent>();
            for (const Entity artefact : hero.Get<InventoryComponent>().Artefacts) {
                const ArtefactData& owned = *artefact.Get<ArtefactComponent>().ArtefactDataRef;
                std::erase_if(*configuration.Artefacts,
                              [&](AssetRef<ArtefactData> a) { return IsOwnedOrBelow(*a, owned); });
            }
            // Having the component takes the hero out of the filter, so its pools are not set up
            // again.
            hero.Set(LevelUpConfigurationComponent{configuration.Abilities, configuration.SelfAbilities,
                                                   configuration.Artefacts, configuration.Config,
                                                   configuration.LevelUpOptionsCount});
        }
    }

private:
    Filter<HeroUpgradesConfigurationComponent> _configuration{World()};
    Filter<PlayerTag, Without<LevelUpConfigurationComponent>> _hero{World()};
};

// Swaps one ability for another on the hero and in its pools. The pools change in place, and with them the lists that
// the hero shares with the scenario's configuration.
class HandleReplaceAbilityInPoolEventSystem : public System {
public:
    void Run() override {
        if (_heroes.IsEmpty()) return;
        const auto [hero, configuration] = _heroes.First();
        // Replacements apply in turn, so a later one can swap out what an earlier one brought in.
        for (auto [entity, replacement] : _events) {
            ReplaceEquipped(hero, replacement);
            ReplaceInPool(*configuration.AbilitiesPool, replacement);
            ReplaceInPool(*configuration.SelfAbilitiesPool, replacement);
        }
    }

private:
    static void ReplaceEquipped(Entity hero, const ReplaceAbilityInPoolEvent& replacement) {
        // A copy, so the loop stays valid even if Unequip and Equip change the inventory's own
        // list.
        const std::vector<Entity> equipped = hero.Get<InventoryComponent>().Abilities;
        for (const Entity instance : equipped | std::views::reverse) {
            if (instance.Get<AbilityComponent>().AbilityDataRef != replacement.From) continue;
            replacement.From->Unequip(hero, instance);
            replacement.To->Equip(hero);
        }
    }

    static void ReplaceInPool(std::vector<AssetRef<AbilityData>>& pool, const ReplaceAbilityInPoolEvent& replacement) {
        const auto found = std::ranges::find(pool, replacement.From);
        // A pool that does not hold the old ability does not gain the new one, so a replacement
        // stays in the kind of pool it came from.
        if (found == pool.end()) return;
        // Only the first match goes, and the new ability joins at the end, so the pool's order is
        // not kept.
        pool.erase(found);
        pool.push_back(replacement.To);
    }

    Filter<LevelUpConfigurationComponent, PlayerTag> _heroes{World()};
    Filter<ReplaceAbilityInPoolEvent> _events{World()};
};

} // namespace

void HeroExperienceModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleAddExperienceEventSystem>();
    systems.Add<HandlePlayerLevelUpSystem>();
    systems.Add<SetupHeroLevelUpComponentSystem>();
    systems.Add<HandleReplaceAbilityInPoolEventSystem>();
}

void HeroExperienceModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<AddExperienceEvent>().OneFrame<LevelUpEvent>().OneFrame<ReplaceAbilityInPoolEvent>();
}

} // namespace dravelund
