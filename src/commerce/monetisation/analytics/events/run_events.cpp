/*
 * Builds the reports on how a run, a stage, an ability or the frame rate turned out. Most
 * constructors gather their properties in one list, using the Summary overloads for the run's or
 * the stage's figures, and leave the rest to BaseAnalyticsEvent. Two do more: a reroll turns its
 * enumerator into text, which can throw, and performance data normally comes through FromSamples,
 * which filters and condenses raw samples first. The statistics are summarised during
 * construction, so they must be complete by then.
 */
#include "commerce/monetisation/analytics/events/run_events.h"
#include "commerce/monetisation/analytics/analytics_constants.h"

#include "backends/device_profile.h"
#include "commerce/monetisation/analytics/analytics_service.h"
#include "engine/base/math.h"

namespace dravelund {

namespace {

// The limit is inclusive: a sample of exactly 5 is kept, one of 4.9 is dropped.
constexpr float LowestFrameRate = 5;

// The overloads let the type of the statistics choose the key, so a run's summary cannot end up
// under the stage key. Each returns a whole property, ready to stand in a constructor's list.
AnalyticsProperties::value_type Summary(const GameStats& stats) {
    return {AnalyticsConstants::GameStatsPropertyName, AnalyticsService::GetGameStats(stats)};
}

AnalyticsProperties::value_type Summary(const StageStats& stats) {
    return {AnalyticsConstants::StageStatsPropertyName, AnalyticsService::GetStageStats(stats)};
}

} // namespace

// The texts are part of what the back ends receive, so renaming an enumerator must not change
// them. There is no default case, which lets compilers that check switches warn about an
// enumerator without a text.
const char* RerollTypeEnumExtensions::ToCustomString(RerollAnalyticsEvent::RerollTypeEnum method) {
    using enum RerollAnalyticsEvent::RerollTypeEnum;
    switch (method) {
    case Ad: return "ad";
    case Currency: return "currency";
    case SkipAd: return "skipAd";
    }
    // Reached by a value cast from outside the enumeration, such as 3. RerollAnalyticsEvent calls
    // this while it is being built, so the exception comes before SendEvent is entered.
    throw Error("rerollTypeEnum is out of range: {0}", method);
}

CompleteGameAnalyticsEvent::CompleteGameAnalyticsEvent(const GameStats& stats)
    : BaseAnalyticsEvent(AnalyticsConstants::GameEventsConstants::GameComplete, {Summary(stats)}) {}

CompleteDescentGameAnalyticsEvent::CompleteDescentGameAnalyticsEvent(const GameStats& stats, int heatLevel)
    : BaseAnalyticsEvent(AnalyticsConstants::GameEventsConstants::DescentGameComplete,
                         {Summary(stats), {AnalyticsConstants::GameEventsConstants::HeatLevel, heatLevel}}) {}

// Sends a run summary and a time, where CompleteStoryStageAnalyticsEvent sends a stage summary and
// the attempts under the same name.
CompleteInfinityHellAnalyticsEvent::CompleteInfinityHellAnalyticsEvent(const GameStats& stats, float seconds)
    : BaseAnalyticsEvent(AnalyticsConstants::GameEventsConstants::StoryStageComplete,
                         {Summary(stats), {AnalyticsConstants::GameEventsConstants::Time, seconds}, PlayTime()}) {}

CompleteStoryStageAnalyticsEvent::CompleteStoryStageAnalyticsEvent(const StageStats& stats, int totalAttempts)
    : BaseAnalyticsEvent(
          AnalyticsConstants::GameEventsConstants::StoryStageComplete,
          {Summary(stats), {AnalyticsConstants::GameEventsConstants::TotalAttempts, totalAttempts}, PlayTime()}) {}

FailStoryStageAnalyticsEvent::FailStoryStageAnalyticsEvent(const StageStats& stats, int totalAttempts)
    : BaseAnalyticsEvent(
          AnalyticsConstants::GameEventsConstants::StoryStageFail,
          {Summary(stats), {AnalyticsConstants::GameEventsConstants::TotalAttempts, totalAttempts}, PlayTime()}) {}

FailHeatStageAnalyticsEvent::FailHeatStageAnalyticsEvent(const StageStats& stats, int heatLevel)
    : BaseAnalyticsEvent(
          AnalyticsConstants::GameEventsConstants::HeatStageFail,
          {Summary(stats), PlayTime(), {AnalyticsConstants::GameEventsConstants::HeatLevel, heatLevel}}) {}

// The figure is the average over the time the ability was owned, not over the whole run: 1200
// damage in 60 seconds gives 20.
AbilityUsageAnalyticsEvent::AbilityUsageAnalyticsEvent(const std::string& ability, float damageDealt,
                                                       float ownedSeconds)
    // An ability taken in the run's last second has owned no whole second, and its figure is not finite.
    : BaseAnalyticsEvent(AnalyticsConstants::AbilityUsageEventsConstants::AbilityDps,
                         {{AnalyticsConstants::AbilityUsageEventsConstants::AbilityName, ability},
                          {AnalyticsConstants::AbilityUsageEventsConstants::Dps, damageDealt / ownedSeconds}}) {}

RerollAnalyticsEvent::RerollAnalyticsEvent(RerollTypeEnum method)
    : BaseAnalyticsEvent(
          AnalyticsConstants::GameEventsConstants::Reroll,
          {{AnalyticsConstants::GameEventsConstants::Method, RerollTypeEnumExtensions::ToCustomString(method)}}) {}

// The device's memory figures are read at construction, so they describe the device that builds
// the event.
PerformanceAnalyticsEvent::PerformanceAnalyticsEvent(FrameRates rates, Options options)
    : BaseAnalyticsEvent(
          AnalyticsConstants::PerformanceEventsConstants::Performance,
          {{AnalyticsConstants::PerformanceEventsConstants::MeanFps, rates.Mean},
           {AnalyticsConstants::PerformanceEventsConstants::MaxFps, rates.Max},
           {AnalyticsConstants::PerformanceEventsConstants::MinFps, rates.Min},
           {AnalyticsConstants::PerformanceEventsConstants::Vfx, options.Vfx},
           {AnalyticsConstants::PerformanceEventsConstants::Corpses, options.Corpses},
           {AnalyticsConstants::PerformanceEventsConstants::DamageNumbers, options.DamageNumbers},
           {AnalyticsConstants::PerformanceEventsConstants::SystemMemory, float(Device().Profile().RamTotal)},
           {AnalyticsConstants::PerformanceEventsConstants::GraphicsMemory, float(Device().Profile().GpuMemory)}}) {}

// Samples of 3, 5, 30.5 and 60 lose the 3; the rest have a mean of 31.83, and the event reports
// mean 31, maximum 60 and minimum 5.
std::optional<PerformanceAnalyticsEvent> PerformanceAnalyticsEvent::FromSamples(std::span<const float> fpsValues,
                                                                                Options options) {
    std::vector<float> samples;
    // A NaN sample fails this comparison too, so it cannot spoil the mean.
    std::ranges::copy_if(fpsValues, std::back_inserter(samples), [](float fps) { return fps >= LowestFrameRate; });
    // Must come before the lines below: minmax needs at least one element, and the mean divides by
    // the count.
    if (samples.empty()) return std::nullopt;
    const auto [min, max] = std::ranges::minmax(samples);
    // The start value 0.f keeps the sum in float; a plain 0 would cut off the fraction at each
    // addition.
    const float mean = std::accumulate(samples.begin(), samples.end(), 0.f) / samples.size();
    // The values are matched by position to Mean, Max and Min, all of them int, so a swapped order
    // would still compile.
    return PerformanceAnalyticsEvent({FloorToInt(mean), FloorToInt(max), FloorToInt(min)}, options);
}

} // namespace dravelund
