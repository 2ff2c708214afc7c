/*
 * Picks targets for AI entities, keeps a record of where those targets are, and turns commands
 * into forces and facing. The systems share no state of their own and meet only in components:
 * selection writes the target, the refresh copies its position and velocity into the seeker's
 * record, and fleeing and looking read that record instead of the target itself. Walking and
 * shoving both act through AppliedForceComponent. Much of the work goes through the crowd in
 * chunks, so a force has to last for several frames.
 */
#include "gameplay/actors/ai/steering.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/heat_maps/base_heat_map_system.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/physics/quadrant_system.h"
#include "core/ecs/read_ahead.h"
#include "core/utils/math_extensions.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

// How far ahead of its visit the walks over the crowd ask for a row's components, which lie all over memory.
constexpr int RowsAhead = 8;

class SelectClosestTargetCommandSystem : public System {
public:
    void Run() override {
        // All seekers search in the same frame, and between searches they keep the target they
        // have.
        if (Time::FrameCount() % FramesBetweenSearches != 0) return;
        for (auto [seeker, target, team, position] : _seekers)
            Select(target.Target, team.Team, position.Position());
    }

private:
    static constexpr int FramesBetweenSearches = 60;
    // Of any team, in the seeker's quadrant. With fewer it has no target.
    static constexpr int LeastCandidates = 3;

    void Select(Entity& target, TeamEnum ownTeam, Vec2 from) const {
        const int quadrant = QuadrantSystem::WorldToQuadrantIndex(from);
        int candidates = 0;
        float nearest = std::numeric_limits<float>::max();
        for (auto [candidate, item, health, team, position] : _candidates) {
            // Only those marked for the seeker's own quadrant count, so a nearer enemy that is not
            // in it is passed over.
            if (!item.At(quadrant)) continue;
            ++candidates;
            const float sqrDistance = SqrLength(position.Position() - from);
            // The count has already gone up, so teammates help to reach LeastCandidates though
            // they can never be the target. Two teammates and one opponent make three, and the
            // opponent is chosen; one of each makes two, and the target is cleared.
            if (team.Team == ownTeam || sqrDistance >= nearest) continue;
            nearest = sqrDistance;
            target = candidate;
        }
        if (candidates < LeastCandidates) target = {};
    }

    Filter<SelectClosestTargetCommand, AiTargetComponent, TeamComponent, PositionComponent> _seekers{World()};
    Filter<QuadrantItem, HealthComponent, TeamComponent, PositionComponent> _candidates{World()};
};

class UpdateAiTargetComponentSystem : public System {
public:
    void Run() override {
        // Nearly all have the same target, so it is looked up only when it differs from the last.
        AiTargetComponent seen;
        for (auto [entity, position, record] : ReadAhead(ChunkIterate(_hunters, 3), RowsAhead)) {
            // The record of a dead target keeps its last position, velocity and distance.
            if (record.Target.IsDead()) continue;
            if (record.Target != seen.Target)
                seen = {record.Target, record.Target.Get<PositionComponent>().Position(),
                        record.Target.Get<VelocityComponent>().Velocity};
            record.TargetPosition = seen.TargetPosition;
            record.TargetVelocity = seen.TargetVelocity;
            // The target's data is shared between rows, but the distance belongs to each hunter
            // and is worked out for every row visited. TargetColliderRadiusSqr is left as it was
            // set when the record was made.
            record.SqrDistanceToTarget = SqrLength(seen.TargetPosition - position.Position());
        }
    }

private:
    Filter<PositionComponent, AiTargetComponent> _hunters{World()};
};

class FleeFromTargetSystem : public AiWalkingSystem {
public:
    void Run() override {
        for (auto [entity, target, position, speed, movement] : ChunkIterate(_fleeing, 3)) {
            // The direction comes from the recorded position, with no check that the target lives,
            // so an entity goes on fleeing from the place where its target was last seen.
            const Vec2 away = UnitOrZero(position.Position() - target.TargetPosition);
            AiUtils::AiGoInDirection(Maps(), entity, position.Position(), away, movement, speed.GetClampedValue());
        }
    }

private:
    Filter<AiTargetComponent, PositionComponent, SpeedComponent, MovementLogicComponent, FleeFromTargetTag> _fleeing{
        World()};
};

class GoToCommandSystem : public System {
public:
    void Run() override {
        for (auto [entity, command, position, stat, forces] : ReadAhead(ChunkIterate(_walkers, 3), RowsAhead)) {
            // The divider slows this one walk and leaves the stat alone: a speed of 6 with a
            // divider of 2 walks at 3.
            const float speed = stat.GetClampedValue() / command.SpeedDivider;
            const Vec2 way = command.TargetPosition - position.Position();
            if (SqrLength(way) <= Time::Delta() * speed * speed)
                entity.Del<GoToCommand>();
            else
                forces.Renew({UnitOrZero(way) * speed, PushFrames, this});
        }
    }

private:
    // Outlasts the wait for the next visit.
    static constexpr int PushFrames = 4;

    Filter<GoToCommand, PositionComponent, SpeedComponent, AppliedForceComponent> _walkers{World()};
};

// Those who walk shove those who stand in their way.
class AiHeatMapForceFieldSystem : public AiWalkingSystem {
public:
    void Run() override {
        for (auto [entity, forces, movement, position] : ReadAhead(ChunkIterate(_crowd, 5), RowsAhead)) {
            const BaseHeatMapSystem& map = Maps().Of(movement.MovementSpace);
            const Vec3 stamp = map.ForceAt(map.WorldToGrid(position.Position()));
            // The map's x and y hold the push and z the index of the entity that made it. Zero
            // stands for no pusher, and an entity's own stamp is skipped, or it would be shoved by
            // its own walk.
            const int pusher = ToInt(stamp.z);
            if (pusher != 0 && pusher != entity.Index()) forces.Renew({Vec2(stamp) * PushShare, PushFrames, this});
        }
    }

private:
    static constexpr float PushShare = 0.7f;
    static constexpr int PushFrames = 5;

    // Bosses are left out and so hold their ground, while mini-bosses can be shoved like the rest.
    Filter<AppliedForceComponent, MovementLogicComponent, PositionComponent, EnemyTag, Without<BossTag>> _crowd{
        World()};
};

class LookAtCommandSystem : public System {
public:
    void Run() override {
        // This pass goes first, so that the turning below uses the fresh position. It overwrites
        // the look-at point of whoever has a target record; a point set by a state, as in
        // wandering, lasts only for those without one.
        for (auto [entity, target, command] : ReadAhead(ChunkIterate(_hunters, 5), RowsAhead))
            command.LookAtPosition = target.TargetPosition;
        for (auto [entity, facing, position, command] : ReadAhead(ChunkIterate(_turning, 5), RowsAhead)) {
            // With equal x the entity faces right.
            const bool left = position.Position().x > command.LookAtPosition.x;
            facing.SetFacingDirection(entity, left ? FacingDirection::Left : FacingDirection::Right);
        }
    }

private:
    Filter<AiTargetComponent, LookAtCommand> _hunters{World()};
    Filter<FacingDirectionComponent, PositionComponent, LookAtCommand> _turning{World()};
};

} // namespace

void AddTargetingSystems(SystemList& systems) {
    // Selection is added ahead of the refresh, so that a newly chosen target can get its position
    // and velocity recorded without waiting for another round.
    systems.Add<SelectClosestTargetCommandSystem>().Add<UpdateAiTargetComponentSystem>();
}

void AddSteeringSystems(SystemList& systems) {
    systems.Add<FleeFromTargetSystem>().Add<GoToCommandSystem>();
    systems.Add<AiHeatMapForceFieldSystem>().Add<LookAtCommandSystem>();
}

} // namespace dravelund
