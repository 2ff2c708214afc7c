#pragma once

#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund {

class WorldData;

// The developer's panel of buttons in the run: each does what a key of the cheats does, or a little more.
class GuiDebugMenu : public Component {
public:
    void Describe(Fields& fields) override;

    void HeroLevelUp() const;
    // The first press makes the hero untouchable for the rest of the run; the next ends it.
    static void Invincibility();
    static void Heal();
    static void SkipTimeButton();
    static void Absorb();
    void SpawnButton();

private:
    static Routine KeysThenArtefact();

    int _levelsToGive = 3;
    AssetRef<WorldData> _worldData;
};

} // namespace dravelund
