#pragma once

#include "core/ecs/physics/quadrant_system.h"
#include "engine/jobs/parallel_for.h"

#include <array>

namespace dravelund {

// Tests each projectile collider against the default colliders of its quadrants, on worker threads. It works on
// copies, so the entities may move meanwhile. Each test has a result of its own: the threads can't change the outcome.
class NarrowPhase {
public:
    // The collider first, which a walk asks for ahead: in a crowd most are off, and only those on are read further.
    using Colliders = Filter<ColliderComponent, QuadrantItem, PositionComponent>;

    // One projectile collider in one quadrant, and what it touches there.
    struct Test {
        Entity Projectile;
        Vec2 Center;
        float Radius = 0;
        int Quadrant = 0;
        std::vector<Entity> Touched;
    };

    void Schedule(const Colliders& colliders);
    // Waits for the tests. They are valid until the next `Schedule`.
    std::span<const Test> Complete();

private:
    // The default colliders of one quadrant, laid out so that several are tested at once.
    struct Targets {
        std::vector<float> X, Y, Radius;
        std::vector<Entity> Entities;
    };

    void FilterByHitLayers(const Colliders& colliders);
    void AddTest(Entity entity, Vec2 center, float radius, int quadrant);
    void DetectCircleCollision(Test& test) const;

    std::array<Targets, QuadrantSystem::QuadrantsCount> _targets;
    std::vector<Test> _tests; // never shrinks, to keep the buffers
    int _testCount = 0;
    ParallelFor _job{[this](int index) { DetectCircleCollision(_tests[index]); }};
};

} // namespace dravelund
