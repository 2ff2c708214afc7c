/*
 * Carries the player's input, pick-ups and portal rewards over to the hero. The two stick systems
 * poll the axes and write to components, while dashes arrive through event callbacks. Coin and key
 * events are added to the hero's totals before the interface is told. The portal rules wait for a
 * spawn event, and the area check brings back a hero who has strayed outside.
 */
#include "gameplay/combat/player/player_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/drops/drop_data.h"
#include "gameplay/combat/input/input_service.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/rule_components.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

// However slightly the stick is pushed.
Vec2 DirectionOf(Vec2 axes) {
    // Scales to length 1, so (3, 4) becomes (0.6, 0.8). The test comes first because dividing by a
    // zero length would give no usable direction.
    return SqrLength(axes) > std::numeric_limits<float>::min() ? axes / Length(axes) : Vec2();
}

// Without the component the direction passes unchanged; Inverse turns (1, 0) into (-1, 0). Walking
// and dashing both go through here.
Vec2 GetModifyDirection(Entity entity, Vec2 direction) {
    const auto* modification = entity.TryGet<InputModificationComponent>();
    return modification ? modification->Apply(direction) : direction;
}

// Keeps a stick's present direction and, for weapons to aim along, its mean over the last few frames of input.
class DirectionRecorder {
public:
    void Record(auto& input, Vec2 direction) {
        input.CurrentNormalizedDirection = direction;
        // Idle frames leave the running sum and the last mean alone, so weapons still have a
        // direction once the stick is released.
        if (direction == Vec2()) return;
        // Each frame adds a tenth, so ten frames of (1, 0) sum to (1, 0). The sum is handed over
        // when the frame count divides by 10; if the stick is idle just then, it carries on.
        _smoothedDirection += direction / float{Frames};
        if (Time::FrameCount() % Frames == 0)
            input.LastNoneZeroNormalizedDirection = std::exchange(_smoothedDirection, {});
    }

private:
    static constexpr int Frames = 10;

    Vec2 _smoothedDirection;
};

// Records the input for each entity that has the component, even one that may not move, then
// pushes the heroes with InputEnabledTag. The step is added as a force and not written to the
// position.
class MovePlayerSystem : public System {
public:
    void Run() override {
        const Vec2 input = DirectionOf(InputService::MovementAxis());
        for (auto [entity, recorded] : _recorded)
            _recorder.Record(recorded, GetModifyMovementDirection(entity, input));

        for (auto [hero, speed, position, facing, forces] : _heroes) {
            const Vec2 direction = GetModifyMovementDirection(hero, input);
            const Vec2 step = IgnoresObstacles(hero) ? direction : SlideAlongObstacles(position.Position(), direction);
            forces.ForceInstances.push_back({step * speed.GetClampedValue()});
            // Facing follows the push and not the slide, so a hero held by a wall still turns
            // towards it. A purely vertical push keeps the old facing.
            if (direction.x != 0)
                facing.SetFacingDirection(hero, direction.x > 0 ? FacingDirection::Right : FacingDirection::Left);
        }
    }

private:
    static Vec2 GetModifyMovementDirection(Entity entity, Vec2 direction) {
        return GetModifyDirection(entity, direction);
    }

    static bool IgnoresObstacles(Entity hero) {
        const auto* logic = hero.TryGet<MovementLogicComponent>();
        return logic && logic->IgnoreObstacles;
    }

    // Only a cell that is more blocked than its own stops the hero, who can therefore always walk out of an obstacle.
    Vec2 SlideAlongObstacles(Vec2 position, Vec2 direction) const {
        const auto& map = Injected<const ObstacleMapSystem>();
        // Tests each axis alone. From cell (2, 3), a push of (0.6, 0.8) looks at (3, 3) and (2,
        // 4); if just the first is hotter, (0, 0.8) is left and the hero slides along. An idle
        // axis compares the cell with itself and stays 0.
        const Vec2i cell = map.WorldToGrid(position), ahead = cell + ToInt2(glm::sign(direction));
        const float heat = map.HeatAt(cell);
        return {map.HeatAt({ahead.x, cell.y}) > heat ? 0 : direction.x,
                map.HeatAt({cell.x, ahead.y}) > heat ? 0 : direction.y};
    }

    DirectionRecorder _recorder;
    Filter<InputMovementDirectionComponent> _recorded{World()};
    Filter<SpeedComponent, PositionComponent, FacingDirectionComponent, AppliedForceComponent, PlayerTag,
           InputEnabledTag>
        _heroes{World()};
};

// Aiming takes the stick as it is, without the input modification that walking and dashing apply.
class AimingPlayerSystem : public System {
public:
    void Init() override { _clock = Injected<TimeTracker>(); }

    void Run() override {
        const Vec2 direction = DirectionOf(InputService::AimingAxis());
        for (auto [entity, aim] : _aimers) {
            _recorder.Record(aim, direction);
            if (direction != Vec2()) aim.RecentUsageTime = _clock->TotalTime();
        }
    }

private:
    Ref<TimeTracker> _clock;
    DirectionRecorder _recorder;
    Filter<InputAimingDirectionComponent> _aimers{World()};
};

class HandleChangeHeroCoinsAmountEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        const Entity hero = _worlds->Hero();
        if (_changes.IsEmpty() || hero.IsDead()) return;
        // The stat is a percentage: at 150, a change of 10 adds 15 coins. Amount is a float, so
        // fractions are kept from one pick-up to the next.
        const float gain = hero.Get<CoinsGainComponent>().GetClampedValue() / 100;
        for (auto [entity, change] : _changes)
            hero.Get<CollectedCoinsComponent>().Amount += gain * static_cast<float>(change.Amount);
        Globals<UpdateCollectedItemsGuiEvent>::PublishDelayed(_worlds->GuiWorld());
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<ChangeHeroCoinsAmountEvent> _changes{World()};
};

// Keys are whole and take no gain stat, so each change is added as it stands.
class HandleChangeHeroKeysAmountEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        const Entity hero = _worlds->Hero();
        if (_changes.IsEmpty() || hero.IsDead()) return;
        for (auto [entity, change] : _changes)
            hero.Get<CollectedKeysComponent>().Amount += change.Amount;
        Globals<UpdateCollectedItemsGuiEvent>::PublishDelayed(_worlds->GuiWorld());
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<ChangeHeroKeysAmountEvent> _changes{World()};
};

class InsideAreaTeleportationSystem : public System {
public:
    void Run() override {
        if (Time::FrameCount() % FramesBetweenChecks != 0) return;
        for (auto [hero, position, area] : _heroes) {
            // Relies on the helper returning the position itself for a point inside, as any
            // difference counts as outside. With the right edge at x = 100, a hero at x = 110 goes
            // to the edge and 3 further the same way, to 97.
            const Vec2 edge = GetClosestPointBorder(area.AreaRect, position.Position());
            if (edge != position.Position())
                position.SetPosition(edge + DirectionOf(edge - position.Position()) * Inset);
        }
    }

private:
    static constexpr int FramesBetweenChecks = 30;
    static constexpr float Inset = 3;

    Filter<PositionComponent, InsideAreaTeleportationComponent, PlayerTag> _heroes{World()};
};

// GoldScatter sets how the heap lies from the hero, GoldSpread how each drop lies from the heap's
// centre.
constexpr float GoldScatter = 5, GoldSpread = 1, BookScatter = 6;

// Spreads the drops over frames, one in each. The arguments are taken by value because the routine
// outlives the call that started it. The centre is fixed at the start, so the gold does not follow
// the hero.
Routine DropGoldFrameByFrame(AssetRef<DropData> drop, int amount, Vec2 centre) {
    for (int index = 0; index < amount; ++index) {
        drop->TrySpawnDropAt(RandomOffset(centre, GoldSpread), true, true);
        co_await NextFrame();
    }
}

// The scenario's rule: gold around the hero when the exit portal opens, more for each whole minute of the stage.
class PortalGoldRuleSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        if (_rules.IsEmpty() || _portals.IsEmpty()) return;
        const Entity hero = _worlds->Hero(), scenario = _worlds->Scenario();
        if (hero.IsDead() || scenario.IsDead()) return;
        const auto [holder, rule] = _rules.First();
        const int seconds = scenario.Get<ScenarioTimerComponent>().ScenarioTimeInSeconds;
        // The integer division drops the unfinished minute: with an initial 10, 5 a minute and 150
        // seconds, 10 + 5 * 2 gives 20.
        const int amount = rule.InitialReward + rule.RewardPerMinuteOfGame * (seconds / 60);
        const Vec2 centre = RandomOffset(hero.Get<PositionComponent>().Position(), GoldScatter);
        StartRoutine(DropGoldFrameByFrame(rule.GoldDrop, amount, centre));
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<PassiveInGameGoldRuleComponent> _rules{World()};
    Filter<SpawnPortalEvent> _portals{World()};
};

// The scenario's rule: the books that it chose, near the hero, when the exit portal opens.
class SpawnBookOnPortalSpawnSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        if (_rules.IsEmpty() || _portals.IsEmpty()) return;
        const Entity hero = _worlds->Hero();
        if (hero.IsDead()) return;
        for (auto [holder, rule] : _rules)
            rule.BookDrop->TrySpawnDropAt(RandomOffset(hero.Get<PositionComponent>().Position(), BookScatter), true,
                                          true);
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<SpawnBookOnPortalSpawnComponent> _rules{World()};
    Filter<SpawnPortalEvent> _portals{World()};
};

// Has no Run of its own: Init hooks it to the input events, and a swipe or dash key is handled
// when it is announced.
class PlayerDashSystem : public System {
public:
    void Init() override {
        _worlds = Injected<RunWorlds>();
        _clock = Injected<TimeTracker>();
        InputService::SwipePerformedEvent().Subscribe(this, &PlayerDashSystem::HandleSwipePerformedEvent);
        // The world would take a dash asked for during a pause as soon as the pause ends.
        InputService::DashKeyEvent().Subscribe(this, [this](Vec2 direction) {
            if (!_clock->IsPaused()) InputService::PerformSwipe(direction);
        });
    }

private:
    // A swipe asks for a dash the way it went, as the hero's input is changed.
    void HandleSwipePerformedEvent(Vec2 direction) const {
        const Entity hero = _worlds->Hero();
        // The hero is looked up anew at each swipe, as another stage brings another hero. A
        // refused swipe is dropped, not kept for later.
        if (hero.IsDead() || !hero.Has<InputEnabledTag>() || !HasDashCharge(hero)) return;
        Globals<PerformDashEvent>::PublishDelayed(hero, {GetModifyDirection(hero, direction)});
    }

    Ref<RunWorlds> _worlds;
    Ref<TimeTracker> _clock;
};

} // namespace

void PlayerModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<MovePlayerSystem>().Add<AimingPlayerSystem>();
    systems.Add<PortalGoldRuleSystem>().Add<SpawnBookOnPortalSpawnSystem>();
    systems.Add<HandleChangeHeroCoinsAmountEventSystem>()
        .Add<HandleChangeHeroKeysAmountEventSystem>()
        .Add<InsideAreaTeleportationSystem>()
        .Add<PlayerDashSystem>();
}

void PlayerModuleInjector::InjectEvents(SystemList& systems) const {
    // The handlers add these amounts to the totals, so an event that stayed for a second frame
    // would be counted twice.
    systems.OneFrame<ChangeHeroCoinsAmountEvent>().OneFrame<ChangeHeroKeysAmountEvent>();
}

} // namespace dravelund
