#include "core/ecs/physics/narrow_phase.h"

#include <algorithm>

namespace dravelund {
namespace {

constexpr int OthersPerBlock = 16;

// Circles that only touch do not collide.
bool Overlap(double dx, double dy, double reach) {
    return static_cast<float>(dx * dx + dy * dy) < static_cast<float>(reach * reach);
}

// A quick test of a block of others, without a branch so that the compiler vectorises it, which never misses an
// overlap: `reach` is at least the sum of the radii for any of them.
bool MayOverlapBlock(Vec2 center, float reach, const Vec2* positions) {
    int near = 0;
    for (int j = 0; j < OthersPerBlock; ++j)
        near |= (std::abs(positions[j].x - center.x) < reach) &
                static_cast<int>(std::abs(positions[j].y - center.y) < reach);
    return near != 0;
}

// Releases the buffer when it is shorter than `count`, for one of max(old length + step, count) cleared entries.
template <class T>
void Grow(std::vector<T>& buffer, int count) {
    const auto length = std::ssize(buffer);
    if (length >= count) return;
    buffer = std::vector<T>(std::max<std::ptrdiff_t>(length + JobData::GrowthStep, count));
}

} // namespace

void CollisionPairMap::Reset(int keys, int valuesPerKey) {
    const auto pairs = static_cast<std::size_t>(keys) * static_cast<std::size_t>(valuesPerKey);
    if (_pairs.size() < pairs) _pairs = std::vector<EcsEntityIdGen>(pairs);
    _counts.assign(static_cast<std::size_t>(keys), 0);
    _valuesPerKey = static_cast<std::size_t>(valuesPerKey);
}

void DetectCircleCollision::Execute(int k) const {
    const Vec2 center = PositionsM[k];
    const float radius = CollidersM[k].Radius;
    const float reach = std::abs(radius) + LargestOtherRadius;
    for (int first = 0; first < OthersCount; first += OthersPerBlock) {
        const int last = std::min(first + OthersPerBlock, OthersCount);
        if (last - first == OthersPerBlock && !MayOverlapBlock(center, reach, &PositionsC[first])) continue;
        for (int j = first; j < last; ++j) {
            const Vec2 other = PositionsC[j];
            if (Overlap(other.x - center.x, other.y - center.y, radius + CollidersC[j].Radius))
                Pairs->Add(k, EntitiesC[j]);
        }
    }
}

void JobData::Prepare(int count, int othersCount) {
    Grow(PositionsM, count);
    Grow(CollidersM, count);
    Grow(PositionsC, othersCount);
    Grow(CollidersC, othersCount);
    Grow(EntitiesC, othersCount);
    CollisionHashmapM.Reset(count, othersCount);
    CollisionContainers.clear();
}

} // namespace dravelund
