#include "scenario/waves/waves_data.h"

#include "core/utils/sampling.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/waves/wave_parts.h"

namespace dravelund {

void Wave::Describe(Fields& fields) {
    fields("waveName", WaveName);
    fields("time", Time).Mark(std::make_shared<FloatRangeSliderAttribute>(WavesData::MinTime, WavesData::MaxTime));
    fields("waveParts", WaveParts).Required();
    fields("maxHealthWaveModifier", MaxHealthWaveModifier);
    fields("forceWaveModifier", ForceWaveModifier);
    fields("speedWaveModifier", SpeedWaveModifier);
    fields.Check([this] { return Time.Min <= Time.Max; }, "ends before it starts");
}

void GameEvent::Describe(Fields& fields) {
    fields("gameEventName", GameEventName);
    fields("stageEvent", StageEvent).Required();
    fields("time", Time).AtLeast(0);
    fields("probability", Probability).Between(0, 1);
}

void WavesData::Describe(Fields& fields) {
    fields("waves", Waves).NotEmpty();
    fields("gameEvents", GameEvents);
    StatModifierNodes::Describe(fields);
}

float WavesData::WavesDurationSeconds() const {
    sampling::CountNotEmpty(Waves);
    return 60 * std::ranges::max(Waves, {}, [](const auto& wave) { return wave->Time.Max; })->Time.Max;
}

} // namespace dravelund
