/*
 * Moves entities over time and keeps their positions in step with their scene objects. A pop event
 * becomes a spline chain; a chain hands out one step component at a time, and the step's own
 * system deletes it at the end, which frees the chain to set the next. Dirty marks are the shared
 * state: the first system in the list writes marked values to the scene, the next two clear the
 * marks, and the movers after them set new ones, which last until the next round's write.
 */
#include "core/ecs/transforms/transformation_module.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/transforms/chunk_transform_update_system.h"
#include "core/ecs/transforms/movement.h"
#include "core/utils/sampling.h"
#include "core/utils/spline_movement.h"
#include "engine/base/time.h"

namespace dravelund {
namespace {

// Clears the mark on each T in the world, whatever tags the entity has, so it must come after the
// system that reads the marks.
template <class T>
class RemoveDirtyMarkSystem : public System {
public:
    void Run() override {
        for (auto [entity, component] : _components)
            component.IsDirty = false;
    }

private:
    Filter<T> _components{World()};
};

using RemoveDirtyMarkFromPositionComponentSystem = RemoveDirtyMarkSystem<PositionComponent>;
using RemoveDirtyMarkFromRotationComponentSystem = RemoveDirtyMarkSystem<RotationComponent>;

class SetPositionFromTransformSystem : public System {
public:
    void Run() override {
        for (auto [entity, transform, position] : _followers) {
            if (!transform.Reference || !transform.Reference->HasChanged()) continue;
            const Vec2 point(transform.Reference->Position());
            // An equal point is not set again, as that would mark the position dirty for nothing.
            if (point != position.Position()) position.SetPosition(point);
        }
    }

private:
    Filter<PositionFromTransformTag, RefComponent<Transform>, PositionComponent> _followers{World()};
};

// Sends a popping entity along one of a fan of prepared hops.
class HandleParabolicPopMovementEventSystem : public System {
public:
    // Prepares the hops once, from the origin and with distance 1, so that Run needs only to scale
    // and shift them. Neighbouring directions are 6.28 / 25, about 0.25 radians, apart.
    void Init() override {
        constexpr float FullTurn = 6.28f;
        for (int variant = 0; variant < _variants; ++variant) {
            const Vec2 direction = RotateVector({0, 1}, static_cast<float>(variant) / _variants * FullTurn);
            std::vector<Vec2>& path = _parabolas.emplace_back();
            // Starting at 1 leaves out the origin: the path holds the points at 0.25, 0.5, 0.75
            // and 1 of the hop.
            for (int step = 1; step <= _steps; ++step)
                path.push_back(SplineMovement::ParabolicFunction({}, direction, 1, static_cast<float>(step) / _steps));
        }
    }

    void Run() override {
        for (auto [entity, position, pop] : _popping) {
            // The path is a copy, so the prepared hops stay as they are.
            std::vector<Vec2> path = SampleOne(_parabolas);
            // Scaling comes before shifting, or the position would be multiplied too. With
            // distance 3 at (10, 5), the point (0, 1) becomes (10, 8).
            for (Vec2& point : path)
                point = point * pop.Distance + position.Position();
            // Four points make three moves, each a quarter of the pop's duration.
            AddMoveSplineComponent(entity, std::move(path), pop.Duration);
        }
    }

private:
    static constexpr int _variants = 25;
    static constexpr int _steps = 4;

    std::vector<std::vector<Vec2>> _parabolas;
    Filter<PositionComponent, ParabolicPopMovementEvent> _popping{World()};
};

// Starts the next step of each chain whose last one has ended.
template <class Spline, auto Points, class Step>
class SplineSystem : public System {
public:
    void Run() override {
        // An entity that still has its step is not in this filter, so the chain can't skip ahead.
        for (auto [entity, spline] : _waiting) {
            const auto& points = spline.*Points;
            // The index starts at -1, so the first pass gives 0. Three points run 0 to 1, then 1
            // to 2, and at index 2 the chain is removed. A chain of one point or none goes at
            // once, without a move.
            const int index = ++spline.CurrentStepIndex;
            if (index + 1 < std::ssize(points))
                entity.Set(Step{points.at(index), points.at(index + 1), StepDuration(spline.StepDurations, index)});
            else
                entity.template Del<Spline>();
        }
    }

private:
    Filter<Spline, Without<Step>> _waiting{World()};
};

using MoveSplineSystem = SplineSystem<MoveSplineComponent, &MoveSplineComponent::Positions, MoveToComponent>;
using RotateSplineSystem = SplineSystem<RotateSplineComponent, &RotateSplineComponent::Rotations, RotateToComponent>;

class MoveToSystem : public System {
public:
    void Run() override {
        for (auto [entity, position, move] : _moving) {
            move.T += Time::Delta();
            // A duration of 0 fails this test at once, so the division below never sees it.
            if (move.T < move.Duration) {
                position.SetPosition(LerpUnclamped(move.StartPosition, move.TargetPosition, move.T / move.Duration));
            } else {
                // Lands exactly on the target. Time beyond the duration is dropped, not carried
                // into the next step.
                position.SetPosition(move.TargetPosition);
                entity.Del<MoveToComponent>();
            }
        }
    }

private:
    Filter<PositionComponent, MoveToComponent> _moving{World()};
};

class RotateToSystem : public System {
public:
    void Run() override {
        for (auto [entity, rotation, turn] : _turning) {
            turn.T += Time::Delta();
            if (turn.T < turn.Duration) {
                rotation.SetRadAngle(AngleOf(turn));
            } else {
                // Sets the target as it was given. The angle on the way isn't wrapped, so its
                // number may differ from the target's by a full turn here, though the direction is
                // the same.
                rotation.SetRadAngle(turn.TargetRotation);
                entity.Del<RotateToComponent>();
            }
        }
    }

private:
    static float AngleOf(const RotateToComponent& turn) {
        const float start = turn.StartRotation * Rad2Deg;
        // Repeat wraps the difference into 0 to 360, and anything past 180 then goes the other
        // way. From 350 to 10 degrees gives 20; from 10 to 350 gives 340, which becomes -20.
        // Exactly 180 stays positive, so a half turn runs counter-clockwise.
        float difference = Repeat(turn.TargetRotation * Rad2Deg - start, 360);
        if (difference > 180) difference -= 360;
        return (start + Clamp01(turn.T / turn.Duration) * difference) * Deg2Rad;
    }

    Filter<RotationComponent, RotateToComponent> _turning{World()};
};

class ParentRelativeMovementSystem : public System {
public:
    // A child whose parent is gone keeps its last position. The others are set, and so marked
    // dirty, on each run, even when the parent stands still.
    void Run() override {
        for (auto [entity, position, child] : _children)
            if (child.Parent.IsAlive()) position.SetPosition(PlaceUnder(child.Parent, child.LocalPosition));
    }

private:
    Filter<PositionComponent, ChildComponent, Without<DestroyEntityEvent>> _children{World()};
};

} // namespace

void TransformationModuleInjector::InjectSystems(SystemList& systems) const {
    // The 1 makes each run visit all the tagged entities. With a larger split, the two systems
    // after it would clear marks that had not been written yet. Each spline system stands before
    // its step system, so a new step already advances in the round that sets it. Children come
    // last, to follow where their parents have just moved.
    systems.Add<ChunkTransformUpdateSystem<DefaultTransformChunkTag>>(1)
        .Add<RemoveDirtyMarkFromPositionComponentSystem>()
        .Add<RemoveDirtyMarkFromRotationComponentSystem>()
        .Add<SetPositionFromTransformSystem>()
        .Add<HandleParabolicPopMovementEventSystem>()
        .Add<MoveSplineSystem>()
        .Add<MoveToSystem>()
        .Add<RotateSplineSystem>()
        .Add<RotateToSystem>()
        .Add<ParentRelativeMovementSystem>();
}

void TransformationModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<UpdateFacingDirectionEvent>().OneFrame<ParabolicPopMovementEvent>();
}

} // namespace dravelund
