/*
 * Compares the entity system's basic operations with plain loops over the same number of elements.
 * PlainArray and FilterWalk share Move, so what parts them is the cost of reaching components
 * through a filter. TagToggle and Lifecycle measure the upkeep of filters instead, as entities
 * gain and lose components or come and go. The worlds and filters are set up before each timed
 * loop.
 */
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/world.h"

#include <benchmark/benchmark.h>

// One pass over 10,000 entities each. Read the last three as multiples of PlainArray in the same run: FilterWalk should
// stay within 2.5, TagToggle within 30 and Lifecycle within 400.
namespace dravelund::engine {
namespace {

constexpr int EntityCount = 10'000;

using Position = PositionComponent;
using Velocity = VelocityComponent;
struct WatchedTag {};

// Each number makes a component type of its own, so that hundreds of types can be had from one
// template.
template <int N>
struct Numbered {
    float Value = 0;
};

std::vector<Entity> AddMovers(EcsWorld& world) {
    std::vector<Entity> entities(EntityCount);
    for (Entity& entity : entities) {
        entity = world.NewEntity();
        entity.Get<Position>();
        entity.Get<Velocity>();
    }
    return entities;
}

void Move(Position& position, const Velocity& velocity) {
    position.SetPosition(position.Position() + velocity.Velocity);
}

// The limit of the machine: bare vectors, without a dirty mark, which the compiler adds several at a time.
void PackedVectors(benchmark::State& state) {
    std::vector<Vec2> positions(EntityCount);
    std::vector<Vec2> velocities(EntityCount);
    // The compiler has to assume that the data is seen from outside, and ClobberMemory after each
    // pass that it was read. Without them it could drop the loop, whose results nobody uses.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    for ([[maybe_unused]] auto pass : state) {
        for (int i = 0; i < EntityCount; ++i)
            positions[i] += velocities[i];
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PackedVectors);

void PlainArray(benchmark::State& state) {
    std::vector<Position> positions(EntityCount);
    std::vector<Velocity> velocities(EntityCount);
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(velocities.data());
    for ([[maybe_unused]] auto pass : state) {
        for (int i = 0; i < EntityCount; ++i)
            Move(positions[i], velocities[i]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainArray);

void FilterWalk(benchmark::State& state) {
    EcsWorld world;
    // Made before the movers, so the filter's list fills as their components are added.
    Filter<Position, Velocity> movers(world);
    AddMovers(world);
    for ([[maybe_unused]] auto pass : state) {
        for (auto [entity, position, velocity] : movers)
            Move(position, velocity);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FilterWalk);

void TagToggle(benchmark::State& state) {
    EcsWorld world;
    // Never walked: it is there so that each change of the tag alters its list. One pass makes
    // 10,000 additions and 10,000 removals.
    Filter<Position, WatchedTag> watcher(world);
    const std::vector<Entity> entities = AddMovers(world);
    for ([[maybe_unused]] auto pass : state) {
        for (Entity entity : entities)
            entity.Get<WatchedTag>();
        for (Entity entity : entities)
            entity.Del<WatchedTag>();
    }
}
BENCHMARK(TagToggle);

template <int... N>
void AddNumbered(Entity entity, std::integer_sequence<int, N...>) {
    // The array only gives the pack a place to expand, one Get for each number, from left to
    // right.
    [[maybe_unused]] const void* added[] = {&entity.Get<Numbered<N>>()...};
}

// The world keeps a filter's list up to date from then on.
template <int... N>
void AddUnrelatedFilters(EcsWorld& world, std::integer_sequence<int, N...>) {
    (Filter<Numbered<N + 4>, Numbered<N + 104>>{world}, ...);
}

void Lifecycle(benchmark::State& state) {
    EcsWorld world;
    // One entity takes all 304 numbered components first, so no timed pass is the first to use one
    // of these types.
    AddNumbered(world.NewEntity(), std::make_integer_sequence<int, 304>());
    // The filters ask for the pairs 4 and 104 up to 103 and 203. The entities below carry only 0
    // to 3, so they join none of them, but the world has these filters to deal with all the same.
    AddUnrelatedFilters(world, std::make_integer_sequence<int, 100>());
    Filter<Position, Velocity> movers(world);
    std::vector<Entity> entities(EntityCount);
    for ([[maybe_unused]] auto pass : state) {
        for (Entity& entity : entities) {
            entity = world.NewEntity();
            entity.Get<Position>();
            entity.Get<Velocity>();
            AddNumbered(entity, std::make_integer_sequence<int, 4>());
        }
        // Each pass destroys what it made, so every pass starts with the same number of living
        // entities.
        for (Entity entity : entities)
            entity.Destroy();
    }
}
BENCHMARK(Lifecycle);

} // namespace
} // namespace dravelund::engine
