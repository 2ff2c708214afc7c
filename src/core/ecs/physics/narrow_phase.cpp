#include "core/ecs/physics/narrow_phase.h"

#include "core/ecs/physics/entity_set.h"

#include <bit>

namespace dravelund {
namespace {

// With fewer pairs than this, waking the workers takes longer than the tests.
constexpr std::size_t PairsWorthThreads = 20'000;
constexpr int TestsPerTask = 16;
constexpr std::size_t TargetsPerBlock = 16;

// Circles that only touch do not collide.
bool Overlap(double dx, double dy, double reach) {
    return static_cast<float>(dx * dx + dy * dy) < static_cast<float>(reach * reach);
}

// A quick test, without a branch so that the compiler vectorises it, which never misses an overlap.
bool MayOverlapBlock(const NarrowPhase::Test& test, const float* x, const float* y, const float* radius) {
    int near = 0;
    for (std::size_t i = 0; i < TargetsPerBlock; ++i) {
        const float reach = std::abs(test.Radius + radius[i]);
        near |= (std::abs(x[i] - test.Center.x) < reach) & static_cast<int>(std::abs(y[i] - test.Center.y) < reach);
    }
    return near != 0;
}

} // namespace

void NarrowPhase::Schedule(const Colliders& colliders) {
    _job.Complete(); // an update that failed half-way leaves it running
    FilterByHitLayers(colliders);

    const std::span tests(_tests.data(), _testCount);
    std::size_t pairs = 0;
    for (const Test& test : tests)
        pairs += _targets[test.Quadrant].Entities.size();
    if (pairs >= PairsWorthThreads) return _job.Schedule(_testCount, TestsPerTask);
    for (Test& test : tests)
        DetectCircleCollision(test);
}

std::span<const NarrowPhase::Test> NarrowPhase::Complete() {
    _job.Complete();
    return std::span(_tests).first(_testCount);
}

void NarrowPhase::FilterByHitLayers(const Colliders& colliders) {
    _testCount = 0;
    for (auto& [x, y, radius, entities] : _targets) {
        x.clear();
        y.clear();
        radius.clear();
        entities.clear();
    }
    for (auto [entity, collider, item, position] : colliders) {
        if (!collider.Enabled) continue;
        unsigned keys = item.QuadrantKeys & ((1 << QuadrantSystem::QuadrantsCount) - 1);
        for (; keys != 0; keys &= keys - 1) {
            const int quadrant = std::countr_zero(keys);
            if (collider.Layer == RLayer::ProjectileLayer) {
                AddTest(entity, position.Position(), collider.Radius, quadrant);
            } else if (RPhysicsLayers::DoLayersCollide(RLayer::ProjectileLayer, collider.Layer)) {
                Targets& targets = _targets[quadrant];
                targets.X.push_back(position.Position().x);
                targets.Y.push_back(position.Position().y);
                targets.Radius.push_back(collider.Radius);
                targets.Entities.push_back(entity);
            }
        }
    }
}

void NarrowPhase::AddTest(Entity entity, Vec2 center, float radius, int quadrant) {
    if (_testCount == std::ssize(_tests)) _tests.emplace_back();
    Test& test = _tests[_testCount++];
    test = {entity, center, radius, quadrant, std::move(test.Touched)};
    test.Touched.clear();
    test.Touched.reserve(EntitySet::InitialCapacity);
}

void NarrowPhase::DetectCircleCollision(Test& test) const {
    const auto& [x, y, radius, entities] = _targets[test.Quadrant];
    for (std::size_t first = 0; first < entities.size(); first += TargetsPerBlock) {
        const std::size_t last = std::min(first + TargetsPerBlock, entities.size());
        if (last - first == TargetsPerBlock && !MayOverlapBlock(test, &x[first], &y[first], &radius[first])) continue;
        for (std::size_t i = first; i < last; ++i)
            if (Overlap(x[i] - test.Center.x, y[i] - test.Center.y, test.Radius + radius[i]))
                test.Touched.push_back(entities[i]);
    }
}

} // namespace dravelund
