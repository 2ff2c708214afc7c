/*
 * Builds the analytics events of a run: its outcome, the abilities used, rerolls and performance.
 * The outcome events begin with a summary of the game's or the stage's statistics, which
 * AnalyticsService puts together, and add what is particular to that ending. Performance goes
 * through FromSamples, which filters and condenses the raw frame rates before it builds an event,
 * and may return none.
 */
#include "services/monetisation/analytics/events/run_events.h"

#include "backends/device_profile.h"
#include "engine/base/math.h"
#include "services/monetisation/analytics/analytics_service.h"

namespace dravelund {

namespace {

// Readings below this are left out of the performance figures; a reading of exactly 5 counts.
constexpr float LowestFrameRate = 5;

// The two overloads return a ready pair of key and value, so the type of the statistics also
// decides the key they are sent under.
AnalyticsProperties::value_type Summary(const GameStats& stats) {
    return {"game_stats", AnalyticsService::GetGameStats(stats)};
}

AnalyticsProperties::value_type Summary(const StageStats& stats) {
    return {"stage_stats", AnalyticsService::GetStageStats(stats)};
}

// Maps each method to the text that analytics receives, so renaming an enumerator doesn't change
// the reported data.
const char* ToCustomString(RerollAnalyticsEvent::RerollTypeEnum method) {
    using enum RerollAnalyticsEvent::RerollTypeEnum;
    switch (method) {
    case Ad: return "ad";
    case Currency: return "currency";
    case SkipAd: return "skipAd";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    throw Error("rerollTypeEnum is out of range: {0}", method);
}

} // namespace

CompleteGameAnalyticsEvent::CompleteGameAnalyticsEvent(const GameStats& stats)
    : BaseAnalyticsEvent("game_complete", {Summary(stats)}) {}

CompleteDescentGameAnalyticsEvent::CompleteDescentGameAnalyticsEvent(const GameStats& stats, int heatLevel)
    : BaseAnalyticsEvent("descent_game_complete", {Summary(stats), {"heat_level", heatLevel}}) {}

CompleteInfinityHellAnalyticsEvent::CompleteInfinityHellAnalyticsEvent(const GameStats& stats, float seconds)
    : BaseAnalyticsEvent("story_stage_complete", {Summary(stats), {"time", seconds}, PlayTime()}) {}

CompleteStoryStageAnalyticsEvent::CompleteStoryStageAnalyticsEvent(const StageStats& stats, int totalAttempts)
    : BaseAnalyticsEvent("story_stage_complete", {Summary(stats), {"total_attempts", totalAttempts}, PlayTime()}) {}

// The attempts are the total handed in by the caller; nothing is counted here.
FailStoryStageAnalyticsEvent::FailStoryStageAnalyticsEvent(const StageStats& stats, int totalAttempts)
    : BaseAnalyticsEvent("story_stage_fail", {Summary(stats), {"total_attempts", totalAttempts}, PlayTime()}) {}

// Reports the heat level in place of the number of attempts.
FailHeatStageAnalyticsEvent::FailHeatStageAnalyticsEvent(const StageStats& stats, int heatLevel)
    : BaseAnalyticsEvent("heat_stage_fail", {Summary(stats), PlayTime(), {"heat_level", heatLevel}}) {}

// The average over the time the ability was owned, not over the whole run: 300 damage in 60
// seconds gives a dps of 5.
AbilityUsageAnalyticsEvent::AbilityUsageAnalyticsEvent(const std::string& ability, float damageDealt,
                                                       float ownedSeconds)
    : BaseAnalyticsEvent("ability_dps", {{"ability_name", ability}, {"dps", damageDealt / ownedSeconds}}) {}

RerollAnalyticsEvent::RerollAnalyticsEvent(RerollTypeEnum method)
    : BaseAnalyticsEvent("reroll", {{"method", ToCustomString(method)}}) {}

// The frame rates arrive already rounded down, while both memory sizes are read from the device's
// profile at this point.
PerformanceAnalyticsEvent::PerformanceAnalyticsEvent(FrameRates rates, Options options)
    : BaseAnalyticsEvent("performance", {{"mean_fps", rates.Mean},
                                         {"max_fps", rates.Max},
                                         {"min_fps", rates.Min},
                                         {"vfx", options.Vfx},
                                         {"corpses", options.Corpses},
                                         {"damage_numbers", options.DamageNumbers},
                                         {"system_memory", float(Device().Profile().RamTotal)},
                                         {"graphics_memory", float(Device().Profile().GpuMemory)}}) {}

// For samples of 3, 30, 45.5 and 60, the 3 is dropped and the event gets a mean of 45 (135.5 / 3
// rounded down), a maximum of 60 and a minimum of 30.
std::optional<PerformanceAnalyticsEvent> PerformanceAnalyticsEvent::FromSamples(std::span<const float> fpsValues,
                                                                                Options options) {
    std::vector<float> samples;
    // A NaN fails this comparison too, so it can't spoil the mean.
    std::ranges::copy_if(fpsValues, std::back_inserter(samples), [](float fps) { return fps >= LowestFrameRate; });
    // Covers both an empty input and one where every reading was too low. It must come before
    // minmax and the division, neither of which works on an empty list.
    if (samples.empty()) return std::nullopt;
    const auto [min, max] = std::ranges::minmax(samples);
    // The start value 0.f makes the sum a float; with a plain 0 each step would be cut to a whole
    // number.
    const float mean = std::accumulate(samples.begin(), samples.end(), 0.f) / samples.size();
    return PerformanceAnalyticsEvent({FloorToInt(mean), FloorToInt(max), FloorToInt(min)}, options);
}

} // namespace dravelund
