/*
 * Adds the systems that heal those who deal damage by their vampirism and that announce changed
 * hero stats to the interface. Both find their work through event components on entities, such as
 * the OnStatsChangeEvent that stat modifiers leave behind.
 */
#include "gameplay/combat/stats/stats_module.h"

#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

class VampirismFromDamageSystem : public System {
public:
    void Run() override {
        // Vampirism is held in percent: 5 with 40 damage adds 2 to the dealer's heal. The amount
        // is added and not assigned, so healing already in the event is kept, and a share of 0
        // publishes nothing.
        for (auto [dealer, dealt, vampirism] : _dealers)
            if (const float share = vampirism.GetClampedValue() / 100; share != 0)
                Globals<HealEvent>::RefPublishDelayed(dealer).Value += share * dealt.Damage;
    }

private:
    Filter<OnDealtDamageEvent, VampirismComponent> _dealers{World()};
};

class HandleOnStatsChangeEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        // Publishes one update per run, however many modifiers touched the hero's stats.
        if (!_changedHeroes.IsEmpty()) Globals<UpdateHeroStatsGuiEvent>::Publish(_worlds->GuiWorld());
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<OnStatsChangeEvent, PlayerTag> _changedHeroes{World()};
};

} // namespace

void StatsModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<VampirismFromDamageSystem>();
    systems.Add<HandleOnStatsChangeEventSystem>();
}

void StatsModuleInjector::InjectEvents(SystemList& systems) const {
    // Without this the event would stay on its entity, and the interface update would be published
    // on every run.
    systems.OneFrame<OnStatsChangeEvent>();
}

} // namespace dravelund
