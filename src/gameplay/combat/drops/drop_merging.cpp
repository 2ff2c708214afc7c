/*
 * Thins out crowded loot by sweeping many drops of one kind into a single better one.
 * CountUpgradableDropsSystem tallies the drops by kind and publishes an UpgradeDropsEvent;
 * HandleUpgradeDropsEventSystem, which stands after it, glides those drops to a shared point and
 * starts a routine that spawns the upgrade once they have met.
 */
#include "gameplay/combat/drops/drop_merging.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/movement.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "gameplay/combat/drops/drop_data.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/vfx_data.h"
#include "kit/view/overlay.h"

namespace dravelund {

namespace {

constexpr int CheckPeriod = 600; // Frames.
constexpr float MergeRange = 10;

// Leaves just a moving picture: without DropItemComponent the drop can't be picked up, and without
// UpgradableDropComponent it isn't counted or merged again. Its lifetime equals the glide, so it
// expires on arrival.
void Absorb(Entity drop, Vec2 from, Vec2 to, float seconds) {
    drop.Del<MoveSplineComponent>(); // The rest of a hop.
    drop.Set(VelocityComponent{});
    drop.Set(MoveToComponent{from, to, seconds});
    drop.Set(LifetimeComponent{seconds});
    // Otherwise the countdown would halt in view and the drop would outstay its glide.
    drop.Del<StopLifetimeTickInsideFOVComponent>();
    drop.Del<UpgradableDropComponent>();
    drop.Del<DropItemComponent>();
}

} // namespace

void CountUpgradableDropsSystem::Run() {
    if (Time::FrameCount() % CheckPeriod != 0) return;
    for (auto& [kind, count] : _counts)
        count = 0;
    for (auto [entity, drop] : _drops) {
        const AssetRef<UpgradableDropData> kind = drop.DropDataRef;
        // At least two drops are needed, even if content asks for fewer. With the default of 100,
        // the hundredth drop counted sets off the merge.
        if (++_counts[kind] < std::max(kind->RequiredForUpgrade(), 2) || !kind->UpgradeVersion()) continue;
        Globals<UpgradeDropsEvent>::Publish(World(), {kind});
        return;
    }
}

void HandleUpgradeDropsEventSystem::Init() {
    _vfxData = &Injected<const VfxData>();
}

void HandleUpgradeDropsEventSystem::Run() {
    const Entity hero = Injected<RunWorlds>().Hero();
    if (hero.IsDead()) return;
    for (auto [entity, merge] : _events) {
        const AssetRef<DropData> upgrade = merge.DropDataRef->UpgradeVersion();
        // Tested before anything is absorbed, so a full pool leaves the old drops lying there.
        if (!upgrade->CanSpawn()) continue;
        const Vec2 point = RandomOffset(hero.Get<PositionComponent>().Position(), MergeRange);
        for (auto [drop, upgradable, position] : _drops)
            if (upgradable.DropDataRef == merge.DropDataRef) Absorb(drop, position.Position(), point, _absorbDuration);
        StartRoutine(SpawnUpgradeDropAt(upgrade, point));
    }
}

// The arguments are taken by value because the routine goes on after the event that started it has
// gone.
Routine HandleUpgradeDropsEventSystem::SpawnUpgradeDropAt(AssetRef<DropData> dropToSpawn, Vec2 position) {
    DestroyAfter(*Instantiate(_vfxData->TelekinesisTemplate, {.Position = Vec3(position, 0)}), _absorbDuration);
    co_await TimeTracker::TaskWaitForSeconds(_absorbDuration);
    if (!_cancelAbsorbTask) dropToSpawn->TrySpawnDropAt(position, true, true);
}

} // namespace dravelund
