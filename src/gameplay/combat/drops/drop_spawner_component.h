#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

class DropData;

// Lays one of its drops, at random, where it stands. That drop never expires.
class DropSpawnerComponent : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override { StartRoutine(Spawn()); }
    Routine Spawn();

    std::vector<AssetRef<DropData>> _availableDrops;
    Vec2 _offset;
};

} // namespace dravelund
