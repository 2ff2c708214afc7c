/*
 * Lets shields and heat shields swallow a frame's hits, and lets the ice heart answer those that
 * get through. Absorbing deletes the damage event from the entity, so systems that run later no
 * longer see the hit. For an ordinary shield the loss then travels through events on the shield
 * entity: a change of charges, perhaps a break, and at last the removal of the shield from its
 * owner. Those steps are added in that order, so all of it happens in one pass.
 */
#include "gameplay/combat/effects/shield_systems.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "kit/color/color_components.h"

#include <vector>

namespace dravelund {
namespace {

// Removing what a filter walks on waits until the walk is over.
class AbsorbingSystem : public System {
protected:
    void Absorb(Entity entity) { _absorbed.push_back(entity); }
    void RemoveAbsorbedHits() {
        for (Entity entity : _absorbed)
            entity.Del<TakeDamageEvent>();
        _absorbed.clear();
    }

private:
    std::vector<Entity> _absorbed;
};

// One charge takes all the hits of a frame, however many and however hard.
class ShieldEffectSystem : public AbsorbingSystem {
public:
    void Run() override {
        for (auto [entity, shield, hits] : _shielded) {
            // The loss joins the other changes of the frame: a charge gained and one lost add up
            // to 0, which costs nothing and calls nobody.
            if (shield.ShieldEntity.IsAlive()) shield.ShieldEntity.Get<ModifyShieldChargesEvent>().Count -= 1;
            Absorb(entity);
        }
        RemoveAbsorbedHits();
    }

private:
    Filter<HasShieldComponent, TakeDamageEvent> _shielded{World()};
};

class HandleModifyShieldChargesEventSystem : public System {
public:
    void Run() override {
        // Called once for a net loss, whatever its size, and before the charges change below, so
        // the callback still finds the old count.
        for (auto [shield, change, lost] : _losing)
            if (change.Count < 0 && lost.Callback) lost.Callback();
        for (auto [shield, change, charges] : _changed) {
            charges.ChargesLeft += change.Count;
            // One charge and a change of -1 leave 0, which breaks the shield; the next system
            // handles that in the same pass.
            if (charges.ChargesLeft < 1) shield.Get<ShieldBrokenEvent>();
        }
    }

private:
    Filter<ModifyShieldChargesEvent, OnShieldChargeLostCallback> _losing{World()};
    Filter<ModifyShieldChargesEvent, ShieldChargesComponent> _changed{World()};
};

// The breaking frame's hits were already taken: the owner is open from the next frame on.
class HandleShieldBrokenEventSystem : public System {
public:
    void Run() override {
        // All callbacks run before anything is taken apart, while the owner still has its link to
        // the shield.
        for (auto [shield, callback] : _called)
            if (callback.Callback) callback.Callback();
        for (auto [shield, child] : _broken) {
            // The link has to go along with the shield: hits are absorbed for as long as the owner
            // has it, even when the shield entity is dead.
            if (child.Parent.IsAlive()) child.Parent.Del<HasShieldComponent>();
            shield.Get<DestroyEntityEvent>();
        }
    }

private:
    Filter<ShieldBrokenEvent, OnShieldBrokenCallback> _called{World()};
    Filter<ShieldBrokenEvent, ChildComponent> _broken{World()};
};

class HeatShieldEffectSystem : public AbsorbingSystem {
public:
    void Run() override {
        for (auto [enemy, shield, hits] : _shielded) {
            // Like a shield, it pays one charge for a frame with hits, however many. With 2
            // charges, the second such frame brings it to 0 and is still absorbed.
            shield.LeftCharges -= 1;
            const auto* tint = enemy.TryGet<DefaultColorComponent>();
            // Flashes the enemy in the hit colour and fades back to its default colour, or to
            // white if it has none. A new hit sets the component again and so restarts the flash.
            enemy.Set(LerpColorComponent{.StartColor = HitColor,
                                         .TargetColor = tint ? tint->Color : engine::Color(1, 1, 1, 1),
                                         .StartPower = _hitPower,
                                         .TargetPower = 1,
                                         .DelayTime = 0,
                                         .LerpTime = 0.3f,
                                         .TimePassed = 0});
            Absorb(enemy);
            if (shield.LeftCharges <= 0) _spent.push_back(enemy);
        }
        RemoveAbsorbedHits();
        // The filter walks on this component, so spent shields are removed only after the walk.
        for (Entity enemy : _spent)
            enemy.Del<HeatShieldComponent>();
        _spent.clear();
    }

private:
    static constexpr engine::Color HitColor{1, 0.56f, 0, 1};
    static constexpr float _hitPower = 10;

    Filter<HeatShieldComponent, TakeDamageEvent> _shielded{World()};
    std::vector<Entity> _spent;
};

// Each hit freezes its dealer, so several from one dealer freeze it once: an equal freeze renews nothing.
class IceHeartEffectSystem : public System {
public:
    void Run() override {
        for (auto [hero, hits, heart] : _hurt)
            for (const DamageContainer& hit : hits.DamageContainers)
                if (hit.DamageDealer.IsAlive() && !hit.DamageDealer.Has<BossTag>())
                    heart.FreezeModifier.Apply(hit.DamageDealer);
    }

private:
    Filter<TakeDamageEvent, IceHeartEffectComponent> _hurt{World()};
};

} // namespace

void AddShieldSystems(SystemList& systems) {
    // The ordinary shield goes first, so an enemy with both kinds loses no heat charge to hits
    // that the shield has already taken.
    systems.Add<ShieldEffectSystem>().Add<HandleModifyShieldChargesEventSystem>().Add<HandleShieldBrokenEventSystem>();
    systems.Add<HeatShieldEffectSystem>();
}

void AddIceHeartSystem(SystemList& systems) {
    systems.Add<IceHeartEffectSystem>();
}

void AddShieldEvents(SystemList& systems) {
    // Both events must end with their frame, or one loss would be charged again on the next.
    systems.OneFrame<ModifyShieldChargesEvent>().OneFrame<ShieldBrokenEvent>();
}

} // namespace dravelund
