/*
 * Runs the life of loot from a death to its pickup. Dying entities publish containers, which are
 * rolled and spawned as drops. PickUpDropsSystem gives a drop in range its picker,
 * AttractDropsSystem flies it there and sets PickupEvent, and the handler for its effect applies
 * that effect and marks the drop for destruction. The systems talk through components and
 * one-frame events, so their order in InjectSystems matters.
 */
#include "gameplay/combat/drops/drop_module.h"
#include "gameplay/combat/drops/game_item_data.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "gameplay/combat/drops/drop_kinds.h"
#include "gameplay/combat/drops/drop_merging.h"
#include "gameplay/combat/drops/drop_spawner_component.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/rule_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/audio/audio_manager.h"
#include "kit/color/color_components.h"

namespace dravelund {

namespace {

// Rolls each container once and hands the winning item to a routine, so that a large amount is
// spread over several frames.
class HandleUnpackDropContainerEventSystem : public System {
public:
    void Run() override {
        for (auto [entity, event] : _events)
            if (const DropItem* item = Roll(event.DropContainer))
                StartRoutine(DropAsync(item->dropData, item->Amount, event.SpawnPosition));
    }

private:
    // The container rolls first, then its items in order until one wins. With two items at 0.5
    // each, the first wins half the time and the second a quarter, since it gets a turn after the
    // first fails; the last quarter yields nothing. The container's own chance scales all of
    // these.
    static const DropItem* Roll(const DropContainer& container) {
        if (container.DropChance < Random::Value()) return nullptr;
        for (const DropItem& item : container.DropVars) {
            // Because of the <=, an item with chance 0 is passed over even on a roll of exactly 0.
            if (item.DropChance <= Random::Value()) continue;
            if (item.dropData) return &item;
            // An item without data counts as a failed roll: it is logged, and the later items
            // still get their turn.
            Log::Error("Drop data is missing somewhere. No idea where though.");
        }
        return nullptr;
    }

    // One now, and then two a frame.
    static Routine DropAsync(AssetRef<DropData> dropData, int amount, Vec2 position) {
        // An amount of 5 gives one, two and two drops over three frames. The position and data are
        // copies, as the event lasts a single frame.
        for (int index = 0; index < amount; ++index) {
            dropData->TrySpawnDropAt(position, true, true);
            if (index % 2 == 0) co_await TimeTracker::TaskYield();
        }
    }

    Filter<UnpackDropContainerEvent> _events{World()};
};

// Publishes one event for each container and leaves the rolling to
// HandleUnpackDropContainerEventSystem. The event holds its own copy of the container, so it
// doesn't depend on the dying entity.
class SpawnDropsOnDeathSystem : public System {
public:
    void Run() override {
        for (auto [entity, position, loot] : _dying)
            for (const DropContainer& container : loot.Drops)
                Globals<UnpackDropContainerEvent>::PublishDelayed(World(), {position.Position(), container});
    }

private:
    Filter<PositionComponent, DropsOnDeathComponent, DeathEvent> _dying{World()};
};

// The scenario's rule: any dying thing with a position may leave coins.
class GoldFromEnemiesSpawnRuleSystem : public System {
public:
    void Run() override {
        if (_rules.IsEmpty()) return;
        // One rule applies at a time: if several exist, the first is used and the rest are
        // ignored.
        const auto [holder, rule] = _rules.First();
        for (auto [entity, position] : _dying) {
            // A chance of 0 leaves nothing even on a roll of 0.
            if (!(Random::Value() < rule.GoldSpawnChance)) continue;
            // The amount is a float, and the loop rounds it up: 2.5 lets coins 0, 1 and 2 through,
            // so three drop. Zero or less gives none.
            for (int coin = 0; static_cast<float>(coin) < rule.GoldSpawnAmount; ++coin)
                rule.CoinDrop->TrySpawnDropAt(position.Position(), true, true);
        }
    }

private:
    Filter<GoldFromEnemiesSpawnRuleComponent> _rules{World()};
    Filter<PositionComponent, DeathEvent> _dying{World()};
};

// Chooses a picker for each drop in range and leaves the flying to AttractDropsSystem. Nothing
// here clears the picker, so a drop once caught goes on following after it is out of range.
class PickUpDropsSystem : public System {
public:
    void Run() override {
        // Each picker is compared with the drops in turn, so this work is done on every fifth
        // frame.
        if (Time::FrameCount() % FunctionCallPeriod != 0) return;
        for (auto [picker, position, range, quadrants] : _pickers) {
            const Vec2 point = PickUpPoint(position);
            // Squared to match SqrLength and spare a square root: a range of 3 is compared as 9.
            const float sqrRange = range.GetClampedValue() * range.GetClampedValue();
            for (auto [drop, place, item, dropQuadrants] : _drops) {
                // A cheap bit test that skips a drop sharing no quadrant with the picker before
                // any distance is worked out.
                if ((dropQuadrants.QuadrantKeys & quadrants.QuadrantKeys) == 0) continue;
                if (SqrLength(place.Position() - point) > sqrRange) continue;
                // Overwrites an earlier choice: where two pickers are in range, the later one in
                // the filter gets the drop.
                item.ActivePickUpper = picker;
                Flash(drop);
            }
        }
    }

    // Drops are measured against this point of a picker, and fly to it.
    static constexpr Vec2 OFFSET = PickUpPointOffset;
    static Vec2 PickUpPoint(const PositionComponent& picker) { return picker.Position() + OFFSET; }

private:
    static constexpr int FunctionCallPeriod = 5; // Frames.

    static void Flash(Entity drop) {
        const Color color = drop.Get<ColorComponent>().Color();
        // Start and target are the same colour, so the drop ends in the colour it had when the
        // flash began.
        drop.Set(LerpColorComponent{.StartColor = color, .TargetColor = color, .StartPower = 3, .LerpTime = 0.5f});
    }

    Filter<PositionComponent, PickUpRangeComponent, QuadrantItem> _pickers{World()};
    Filter<PositionComponent, DropItemComponent, QuadrantItem> _drops{World()};
};

// A drop first shies away from its picker, and then rushes in.
class AttractDropsSystem : public System {
public:
    void Run() override {
        for (auto [drop, position, motion, speed, item] : _drops) {
            if (item.ActivePickUpper.IsNull() || item.ActivePickUpper.IsDead()) continue;
            const Vec2 way =
                PickUpDropsSystem::PickUpPoint(item.ActivePickUpper.Get<PositionComponent>()) - position.Position();
            // PickupState starts at -1, so the drop first backs away at full speed. Rising by 3 a
            // second, it passes 0 after a third of a second and reaches full speed inwards after
            // two thirds.
            motion.Velocity = Normalized(way) * (speed.GetClampedValue() * item.PickupState);
            item.PickupState = std::clamp(item.PickupState + RampPerSecond * Time::Delta(), -1.f, 1.f);
            if (SqrLength(way) < _proximityThresholdSqr) drop.Set(PickupEvent{item.ActivePickUpper});
        }
    }

private:
    const float _proximityThresholdSqr = 0.0625f; // Closer than a quarter of a unit, a drop is picked up.
    static constexpr float RampPerSecond = 3;

    Filter<PositionComponent, VelocityComponent, SpeedComponent, DropItemComponent> _drops{World()};
};

// One system is made for each effect type, and its filter takes the drops that hold both that
// effect and a PickupEvent.
template <IDropComponent Effect>
class HandlePickupEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        for (Entity drop : _picked) {
            // First, so that an effect that throws is not tried again in every frame.
            drop.Get<DestroyEntityEvent>();
            drop.Get<Effect>().ApplyTo(drop.Get<PickupEvent>().ByWhom, *_worlds);
        }
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<PickupEvent, Effect> _picked{World()};
};

// Distance plays no part, and with several pullers the first gets everything. The drops start to
// move when AttractDropsSystem next runs, as it stands earlier in the list.
class HandlePullAllDropsEventSystem : public System {
public:
    void Run() override {
        if (_pullers.IsEmpty()) return;
        // Other kinds, such as health drops and chests, stay where they are.
        for (auto [drop, item] : _drops)
            if (drop.Has<ExperienceDropComponent>() || drop.Has<CoinDropComponent>() || drop.Has<KeyDropComponent>() ||
                drop.Has<BookDropComponent>())
                item.ActivePickUpper = _pullers.EntityAt(0);
    }

private:
    Filter<PullAllDropsEvent> _pullers{World()};
    Filter<DropItemComponent> _drops{World()};
};

class PlayAudioOnDropPickupSystem : public System {
public:
    void Run() override {
        // Without an audio manager just the sound is skipped; the effect is handled elsewhere.
        if (!AudioManager::Exists()) return;
        for (auto [drop, pickup, audio] : _picked)
            AudioManager::PlayAudioClip(audio.AudioClipData);
    }

private:
    Filter<PickupEvent, PlayAudioOnDropPickup> _picked{World()};
};

template <IDropComponent... Effects>
void AddPickupHandlers(SystemList& systems) {
    (systems.Add<HandlePickupEventSystem<Effects>>(), ...);
}

} // namespace

void DropModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleUnpackDropContainerEventSystem>().Add<SpawnDropsOnDeathSystem>();
    systems.Add<GoldFromEnemiesSpawnRuleSystem>();
    // AttractDropsSystem has to come before the handlers and the sound, which look for the
    // PickupEvent it sets.
    systems.Add<PickUpDropsSystem>().Add<AttractDropsSystem>();
    AddPickupHandlers<ExperienceDropComponent, HealDropComponent, MagnetDropComponent, FreezeWaveDropComponent,
                      FreezeAllHostileActorsDropComponent, InvincibilityDropComponent, BerserkBuffDropComponent,
                      CoinDropComponent, KeyDropComponent, ChestDropComponent, BookDropComponent>(systems);
    systems.Add<HandlePullAllDropsEventSystem>().Add<PlayAudioOnDropPickupSystem>();
    // Counting stands first, so a merge it asks for can be handled in the same pass.
    systems.Add<CountUpgradableDropsSystem>().Add<HandleUpgradeDropsEventSystem>();
}

// These events must not outlive their frame, or a container would be unpacked again and again.
void DropModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<PickupEvent>()
        .OneFrame<PullAllDropsEvent>()
        .OneFrame<UnpackDropContainerEvent>()
        .OneFrame<UpgradeDropsEvent>();
}

// A new kind of drop has to be listed here for content to use it. If it brings a new effect, that
// effect also needs a place in AddPickupHandlers, or nothing would apply it or remove the drop
// when it is picked up.
void RegisterDropTypes() {
    Types::Add<DropTable, DropSpawnerComponent, DropData, UpgradableDropData>();
    Types::Add<ExperienceDropData, CoinDropData, KeyDropData, HealthDropData, ChestDropData, BookDropData,
               MagnetDropData, InvincibilityDropData, FreezeWaveDropData, FreezeAllEnemiesDropData,
               BerserkBuffDropData>();
    Types::Add<CurrencyInGameItemData>();
}

} // namespace dravelund
