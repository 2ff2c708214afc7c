/*
 * Plays the hero by scoring a ring of headings around it and pushing the movement stick towards
 * the best one, or the most dangerous one for a reckless player. Surroundings gathers threats and
 * attractions once, in its constructor, and is only read after that. Bot turns the heading into
 * touches: it drags a held finger to steer, and for a dash it lifts, presses again and jerks the
 * finger. `_gesture` carries that sequence from one Act to the next, so each stage takes a call of
 * its own.
 */
#include "playtest/bot.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/world_provider.h"
#include "core/utils/math_extensions.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/drops/drop_effects.h"
#include "gameplay/combat/input/input_service.h"
#include "gameplay/combat/input/swipe_input_reader.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/triggers/rect_triggers.h"
#include "shell/widgets/joystick.h"

namespace dravelund::playtest {
namespace {

constexpr int Headings = 16;
constexpr float LookAhead = 1;       // How far along a heading it is judged.
constexpr float Wariness = 3;        // Nothing farther from a place makes it dangerous.
constexpr float ShotLead = 0.4f;     // Seconds of a shot's flight that are foreseen.
constexpr float DangerToDash = 0.5f; // One enemy within reach, or several close by.
constexpr float SecondsBetweenDashes = 1;

// What a heading gains or loses. An enemy on the very spot costs 1.
constexpr float LootAppeal = 0.2f;
constexpr float ChestNearness = 4; // A chest draws it as if it lay so many times nearer than it does.
constexpr float GoalAppeal = 1.5f; // A place to step into, such as the exit portal, beats most danger.
constexpr float BossAppeal = 0.6f; // A boss out of the weapons' reach is walked up to, and no nearer.
constexpr float BossReach = 7;
constexpr float Steadiness = 0.06f;
// More than the goal's pull of 1.5: straight at a portal behind a wall scores 1.5 - 2 = -0.5, so a
// free heading to the side, at about 0, wins.
constexpr float ObstacleCost = 2;
constexpr float IdleTurn = 0.25f; // With nothing else to do it circles, and stays near what it has killed.

} // namespace

Vec2 WayToGoal() {
    if (!WorldProvider::Exists() || WorldProvider::Hero().IsDead()) return {};
    const Entity hero = WorldProvider::Hero();
    const Vec2 from = hero.Get<PositionComponent>().Position();
    // A hero exactly on a trigger's centre has no direction to it, and a zero vector cannot be
    // normalized, so such a trigger is passed over.
    for (auto [entity, trigger] : Filter<HeroTriggerRectComponent>(hero.World()))
        if (const Vec2 way = trigger.Rect.Center() - from; SqrLength(way) > 0) return Normalized(way);
    return {};
}

namespace {

// The field as the hero sees it in one frame.
class Surroundings {
public:
    explicit Surroundings(Entity hero) : _hero(hero.Get<PositionComponent>().Position()) {
        EcsWorld& world = hero.World();
        for (auto [enemy, position] : Filter<PositionComponent, EnemyTag>(world))
            AddThreat(position.Position());
        // A shot counts where it will be, not where it is: at 10 units a second it is placed 4
        // units further along its path.
        for (auto [shot, projectile, position, velocity] :
             Filter<ProjectileComponent, PositionComponent, VelocityComponent>(world))
            if (projectile.ProjectileTeam == TeamEnum::Enemy)
                AddThreat(position.Position() + velocity.Velocity * ShotLead);

        float nearest = std::numeric_limits<float>::max();
        for (auto [entity, drop, position] : Filter<DropItemComponent, PositionComponent>(world)) {
            const Vec2 way = position.Position() - _hero;
            const float nearness = entity.Has<ChestDropComponent>() ? ChestNearness : 1;
            // Squared distances are enough for a comparison. A chest 8 away counts as 2 away and
            // so beats a plain drop at 3, with 4 against 9. Drops that already have a living
            // collector are passed over.
            const float distance = SqrLength(way / nearness);
            if (drop.ActivePickUpper.IsAlive() || distance >= nearest) continue;
            nearest = distance;
            _towardsLoot = Normalized(way);
        }
        for (auto [boss, position] : Filter<PositionComponent, BossTag>(world))
            if (const Vec2 way = position.Position() - _hero; Length(way) > BossReach) _towardsBoss = Normalized(way);
        for (auto [entity, trigger] : Filter<HeroTriggerRectComponent>(world))
            if (const Vec2 way = trigger.Rect.Center() - _hero; SqrLength(way) > 0) _towardsGoal = Normalized(way);
    }

    bool IsPressedHard() const { return DangerAt(_hero) > DangerToDash; }

    // Where the danger is greatest, for a player who runs into it.
    Vec2 WorstHeading(Vec2 present) const {
        Vec2 worst = present;
        // Starting from zero with a strict comparison keeps the present heading when no place
        // around the hero is dangerous.
        float worstDanger = 0;
        for (int index = 0; index < Headings; ++index) {
            const Vec2 heading = RotateVector({1, 0}, 2 * Pi * static_cast<float>(index) / Headings);
            if (const float danger = DangerAt(_hero + heading * LookAhead); danger > worstDanger)
                std::tie(worst, worstDanger) = std::pair(heading, danger);
        }
        return worst;
    }

    Vec2 BestHeading(Vec2 present) const {
        // The turn of 0.25 radians must exceed half the spacing of the headings, which is 2 * Pi /
        // 16 or about 0.39. Then the next heading lies closer to the preferred one than the
        // present does, and the hero turns one step per call. A smaller turn would leave it
        // walking straight on.
        const Vec2 preferred = _towardsLoot == Vec2() ? RotateVector(present, IdleTurn) : present;
        Vec2 best = present;
        float bestScore = std::numeric_limits<float>::lowest();
        for (int index = 0; index < Headings; ++index) {
            const Vec2 heading = RotateVector({1, 0}, 2 * Pi * static_cast<float>(index) / Headings);
            // Headings and attractions are unit vectors, so each dot product runs from -1 to 1:
            // going straight away from the goal loses as much as going towards it gains. Danger is
            // judged at the place ahead, not where the hero stands.
            const float score =
                LootAppeal * glm::dot(heading, _towardsLoot) + GoalAppeal * glm::dot(heading, _towardsGoal) +
                BossAppeal * glm::dot(heading, _towardsBoss) + Steadiness * glm::dot(heading, preferred) -
                DangerAt(_hero + heading * LookAhead) - (IsBlocked(heading) ? ObstacleCost : 0);
            if (score > bestScore) std::tie(best, bestScore) = std::pair(heading, score);
        }
        return best;
    }

private:
    void AddThreat(Vec2 position) {
        // Places are judged at most LookAhead from the hero and danger reaches Wariness, so a
        // threat 3 + 1 = 4 or more away could add nothing to any of them.
        if (Length(position - _hero) < Wariness + LookAhead) _threats.push_back(position);
    }

    float DangerAt(Vec2 place) const {
        float danger = 0;
        for (const Vec2& threat : _threats) {
            // Squaring makes near threats weigh far more than distant ones. At 1.5 away closeness
            // is 0.5 and the danger 0.25, so three such enemies give 0.75 and pass DangerToDash. A
            // single one has to come within about 0.88.
            const float closeness = Clamp01(1 - Length(threat - place) / Wariness);
            danger += closeness * closeness;
        }
        return danger;
    }

    bool IsBlocked(Vec2 heading) const {
        const ObstacleMapSystem& map = *ObstacleMapSystem::Instance();
        // Looks at points one cell apart, leaving out the hero's own position. With cells of 0.5
        // these lie at 0.5 and 1. The obstacle map must exist by now, as it is used unchecked.
        for (float distance = map.CellSize(); distance <= LookAhead; distance += map.CellSize())
            if (map.HeatAt(map.WorldToGrid(_hero + heading * distance)) > 0) return true;
        return false;
    }

    Vec2 _hero;
    // Each must stay zero while there is nothing to go to, for then its dot product adds nothing
    // to a score.
    Vec2 _towardsLoot, _towardsGoal, _towardsBoss;
    std::vector<Vec2> _threats;
};

Ref<Joystick> FindMovementStick() {
    for (const Ref<Joystick>& stick : Scenes::FindAll<Joystick>())
        if (stick->IsActiveAndEnabled() && stick->HorizontalAxis() == InputService::HorizontalMovement) return stick;
    return nullptr;
}

// A player learns to push the other way.
Vec2 AsInput(Entity hero, Vec2 direction) {
    const auto* modification = hero.TryGet<InputModificationComponent>();
    return modification ? modification->Apply(direction) : direction;
}

} // namespace

void Bot::Act() {
    const Entity hero = WorldProvider::Exists() ? WorldProvider::Hero() : Entity();
    if (!_stick || !_stick->IsActiveAndEnabled()) {
        LetGo();
        _stick = FindMovementStick();
    }
    // Steer and Swipe rely on these checks and use the stick, the hero and the clock without
    // testing them again.
    if (!_stick || hero.IsDead() || !TimeTracker::Instance() || TimeTracker::Instance()->IsPaused()) return LetGo();
    if (!_finger.IsDown()) return TakeHold();
    // The grip was measured for the old screen size, so after a change the finger lifts and a
    // later call takes hold anew. A finished swipe ends the same way.
    if (_screenSize != Screen::Size() || _gesture == Gesture::Swiped) return LetGo();
    if (_gesture == Gesture::Swiping) return Swipe(hero);
    Steer(hero);
}

void Bot::TakeHold() {
    _grip = _stick->RingBounds().Center();
    _screenSize = Screen::Size();
    // Only a press that follows a lift meant for a dash begins a swipe. Later calls turn Swiping
    // into Swiped and let go, after which this line returns to Steering.
    _gesture = _gesture == Gesture::Lifted ? Gesture::Swiping : Gesture::Steering;
    // Something else may lie over the stick and would receive the press. The finger then stays up,
    // and the next call tries again.
    if (EventSystem::Raycast(_grip) == &_stick->GetObject()) _finger.Press(_grip);
}

void Bot::Steer(Entity hero) {
    _hasSteered = true;
    const Surroundings surroundings(hero);
    _heading = _reckless ? surroundings.WorstHeading(_heading) : surroundings.BestHeading(_heading);
    const float now = TimeTracker::Instance()->TotalTime();
    // Danger is taken at the hero's own place here. The heading just chosen is kept through the
    // lift and the new press, so the dash goes the way that was best in this frame.
    if (!_reckless && surroundings.IsPressedHard() && now >= _nextDashTime && HasDashCharge(hero)) {
        // Only a fresh press can become a swipe.
        _nextDashTime = now + SecondsBetweenDashes;
        _gesture = Gesture::Lifted;
        return LetGo();
    }
    // Measured from the grip and not from the finger's last place, so the push keeps its strength,
    // half the ring's radius, however often the heading changes.
    _finger.MoveTo(_grip + AsInput(hero, _heading) * (_stick->RingBounds().Width / 4));
}

void Bot::Swipe(Entity hero) {
    // Slightly beyond the shortest swipe that counts, and covered in a single move. The stick's
    // object must carry a SwipeInputReader.
    const float length = _stick->GetComponent<SwipeInputReader>()->MinSwipeDistance() + 2;
    _finger.MoveTo(_grip + AsInput(hero, _heading) * length);
    _gesture = Gesture::Swiped;
}

} // namespace dravelund::playtest
