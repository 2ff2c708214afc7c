#pragma once

#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "engine/scene/component.h"
#include "gameplay/combat/diseases/decease_module.h"
#include "scenario/scenario_events.h"

#include <vector>

// The gui world's answers to the simulation's requests to darken the field: the black vignette and the blood moon.
namespace dravelund {

// Blindness: the vignette comes on and darkens over the event's time, each step to the power for the screen's
// current shape. It runs on past the gui world, on a vignette that may go first.
class HandleBlindnessEventSystem : public System {
public:
    void Run() override;

private:
    Filter<BlindnessEvent> _events{World()};
};

// The blood moon's rise shows its moon over the run's canvas and darkens the vignette unless blindness has it darker;
// its set takes back only what that rise did.
class HandleBloodMoonEventSystem : public System {
public:
    void Run() override;

private:
    void Rise(const BloodMoonRiseEvent& rise);
    void Set(const BloodMoonSetEvent& set);

    // A blood moon that has risen and not yet set. Two may overlap.
    struct Risen {
        Entity Source;
        Ref<BloodMoonView> _bloodMoonView;
        bool _didSetBlackVignette = false; // Its rise darkened the vignette, to this power, which its set takes back.
        float VeilPower = 0;
    };

    Filter<BloodMoonRiseEvent> _rises{World()};
    Filter<BloodMoonSetEvent> _sets{World()};
    std::vector<Risen> _risen;
};

} // namespace dravelund
