#pragma once

#include "commerce/monetisation/analytics/base_analytics_event.h"

namespace dravelund {

// How a run went.

struct GameStats;
struct StageStats;

struct CompleteGameAnalyticsEvent : BaseAnalyticsEvent {
    explicit CompleteGameAnalyticsEvent(const GameStats& stats);
};

struct CompleteDescentGameAnalyticsEvent : BaseAnalyticsEvent {
    CompleteDescentGameAnalyticsEvent(const GameStats& stats, int heatLevel);
};

// It goes by the name of a story stage's completion, and is told from one by its properties.
struct CompleteInfinityHellAnalyticsEvent : BaseAnalyticsEvent {
    CompleteInfinityHellAnalyticsEvent(const GameStats& stats, float seconds);
};

struct CompleteStoryStageAnalyticsEvent : BaseAnalyticsEvent {
    CompleteStoryStageAnalyticsEvent(const StageStats& stats, int totalAttempts);
};

struct FailStoryStageAnalyticsEvent : BaseAnalyticsEvent {
    FailStoryStageAnalyticsEvent(const StageStats& stats, int totalAttempts);
};

// No back end takes it.
struct FailHeatStageAnalyticsEvent : BaseAnalyticsEvent {
    FailHeatStageAnalyticsEvent(const StageStats& stats, int heatLevel);
};

struct RestartGameAnalyticsEvent : BaseAnalyticsEvent {
    RestartGameAnalyticsEvent() : BaseAnalyticsEvent(AnalyticsConstants::GameEventsConstants::RestartGame) {}
};

struct AbilityUsageAnalyticsEvent : BaseAnalyticsEvent {
    AbilityUsageAnalyticsEvent(const std::string& ability, float damageDealt, float ownedSeconds);
};

struct RerollAnalyticsEvent : BaseAnalyticsEvent {
    enum class RerollTypeEnum { Ad, Currency, SkipAd };

    explicit RerollAnalyticsEvent(RerollTypeEnum method);
};

namespace RerollTypeEnumExtensions {
// The "method" that the back ends know. Throws for a value that the enumeration does not have.
const char* ToCustomString(RerollAnalyticsEvent::RerollTypeEnum method);
} // namespace RerollTypeEnumExtensions

struct PerformanceAnalyticsEvent : BaseAnalyticsEvent {
    struct FrameRates {
        int Mean = 0, Max = 0, Min = 0;
    };
    struct Options {
        bool Vfx = false, Corpses = false, DamageNumbers = false;
    };

    PerformanceAnalyticsEvent(FrameRates rates, Options options);

    // Samples taken while loading say nothing about play, and are dropped. Nothing when no others are left.
    static std::optional<PerformanceAnalyticsEvent> FromSamples(std::span<const float> fpsValues, Options options);
};

} // namespace dravelund
