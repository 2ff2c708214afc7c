#pragma once

#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "engine/routines/routine.h"
#include "gameplay/combat/drops/drop_components.h"

#include <unordered_map>

namespace dravelund {

class VfxData;

// Every ten seconds or so, asks for the merge of the first kind of which enough lie about.
class CountUpgradableDropsSystem : public System {
public:
    void Run() override;

private:
    Filter<UpgradableDropComponent> _drops{World()};
    std::unordered_map<AssetRef<UpgradableDropData>, int> _counts; // Kept for its memory.
};

// All the drops of the kind glide to a point near the hero, where one of the next kind pops out.
class HandleUpgradeDropsEventSystem : public System {
public:
    void Init() override;
    void Run() override;
    // A merge still waiting for its drop spawns none once the run's systems are gone.
    void Destroy() override { _cancelAbsorbTask = true; }

private:
    static constexpr float _absorbDuration = 1; // Seconds.

    Routine SpawnUpgradeDropAt(AssetRef<DropData> dropToSpawn, Vec2 position);

    const VfxData* _vfxData = nullptr; // Shows the telekinesis where the drops meet.

    Filter<UpgradeDropsEvent> _events{World()};
    Filter<UpgradableDropComponent, PositionComponent> _drops{World()};
    bool _cancelAbsorbTask = false;
};

} // namespace dravelund
