#pragma once

#include "engine/base/namespaces.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravelund::engine {

// A duration in ticks of 100 ns. Arithmetic stops at the ends of the range.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The parts of "1.02:03:04".
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }

    // Without a style "[-][d.]hh:mm:ss[.fffffff]", which Parse reads. A style is made of d, h, m, s and f, doubled
    // for a leading zero, and a backslash keeps the next character as it is.
    std::string ToString(std::string_view style = {}) const;
    static std::optional<TimeSpan> Parse(std::string_view text);

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// What a clock on the wall shows, in ticks from the start of the year 1. The kind says which clock; comparing and
// subtracting ignore it. Arithmetic stays within the years 1 to 9999.
struct DateTime {
    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static DateTime Of(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UtcNow();
    static DateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Without a style ISO 8601, which Parse reads. A style is made of yyyy, MM, dd, HH, mm, ss and f.
    std::string ToString(std::string_view style = {}) const;
    // A time with an offset from UTC comes back as local time.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(DateTime other) const { return Ticks <=> other.Ticks; }
    bool operator==(DateTime other) const { return Ticks == other.Ticks; }
};

} // namespace dravelund::engine
