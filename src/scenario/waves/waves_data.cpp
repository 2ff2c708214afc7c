/*
 * Lists the fields of a wave plan, its waves and its game events, works out how long the plan
 * lasts and sorts its lists by start. Times are authored in minutes; only the duration is
 * converted to seconds.
 */
#include "scenario/waves/waves_data.h"

#include "core/utils/sampling.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/waves/wave_parts.h"

#include <functional>

namespace dravelund {
namespace {

// Stable, which keeps what begins together as it was written. A plan's lists are short.
template <class List, class Key>
void SortBy(List& list, Key key) {
    // `std::invoke` lets the key be either a lambda or a pointer to a member, as `Sort` uses both.
    for (std::size_t next = 1; next < list.size(); ++next)
        for (std::size_t at = next; at > 0 && std::invoke(key, list[at]) < std::invoke(key, list[at - 1]); --at)
            std::swap(list[at], list[at - 1]);
}

} // namespace

void Wave::Describe(Fields& fields) {
    fields("waveName", WaveName);
    fields("time", Time).Between(WavesData::MinTime, WavesData::MaxTime);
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

// Goes by the latest end, not by the last wave: windows of 0 to 5 and 2 to 3 minutes give 300
// seconds. `std::ranges::max` needs at least one wave.
float WavesData::WavesDurationSeconds() const {
    sampling::CountNotEmpty(Waves);
    return 60 * std::ranges::max(Waves, {}, [](const auto& wave) { return wave->Time.Max; })->Time.Max;
}

// Waves are ordered by start alone, so the last one need not be the last to end.
void WavesData::Sort() {
    SortBy(Waves, [](const auto& wave) { return wave->Time.Min; });
    SortBy(GameEvents, &GameEvent::Time);
    SortBy(MaxHealthModifierNodes, &BaseStatModifierNode::StartTime);
    SortBy(ForceModifierNodes, &BaseStatModifierNode::StartTime);
    SortBy(SpeedModifierNodes, &BaseStatModifierNode::StartTime);
}

} // namespace dravelund
