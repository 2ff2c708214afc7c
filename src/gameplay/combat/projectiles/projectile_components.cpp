#include "gameplay/combat/projectiles/projectile_components.h"

namespace dravelund {

// Only the game world's update, on the main thread, touches the shots. The pools are never given back: they are the
// high-water mark of a run's shots, and they outlive every world.
std::pmr::memory_resource* HitMemory() {
    static auto* pools = new std::pmr::unsynchronized_pool_resource(
        {.max_blocks_per_chunk = 64, .largest_required_pool_block = 64 * 1024});
    return pools;
}

} // namespace dravelund
