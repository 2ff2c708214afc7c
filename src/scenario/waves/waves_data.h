#pragma once

#include "core/utils/float_range.h"
#include "scenario/stat_modifier_nodes.h"

#include <memory>

namespace dravelund {

class BaseStageEvent;
class BaseWavePart;

// Parts that spawn side by side for a while. A copy shares them.
struct Wave {
    void Describe(Fields& fields);
    bool IsActiveAt(float seconds) const { return Time.Min * 60 <= seconds && seconds <= Time.Max * 60; }

    std::string WaveName = "Wave";
    FloatRange Time{7.5f}; // Minutes on the scenario's clock, both ends included.
    std::vector<AssetRef<BaseWavePart>> WaveParts;
    // These travel with the wave, but nothing applies them: a part's own modifiers are the ones that count.
    MaxHealthModifier MaxHealthWaveModifier;
    GenericStatModifier<ForceComponent> ForceWaveModifier;
    GenericStatModifier<SpeedComponent> SpeedWaveModifier;
};

// A stage event that belongs to one plan.
struct GameEvent {
    void Describe(Fields& fields);

    std::string GameEventName = "Game Event";
    AssetRef<BaseStageEvent> StageEvent;
    float Time = 0; // Seconds, of which only the whole ones count.
    float Probability = 1;
};

// A wave plan: the enemies of a whole stage.
class WavesData : public Asset, public StatModifierNodes {
public:
    // Minutes within which every wave must lie.
    static constexpr float MinTime = 0;
    static constexpr float MaxTime = 15;

    void Describe(Fields& fields) override;
    // Until the last wave ends. Throws when there are none.
    float WavesDurationSeconds() const;
    // For whoever writes plans: waves, events and ramps in the order in which they begin.
    void Sort();

    std::vector<std::shared_ptr<Wave>> Waves;
    std::vector<GameEvent> GameEvents;
};

} // namespace dravelund
