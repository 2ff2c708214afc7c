/*
 * Does the calendar and text work for dates and durations, both of which are plain tick counts.
 * The date library turns days into years, months and days and back, while the time of day is
 * division of ticks. Both ToString methods write through FillStyle, and both Parse methods share
 * ParseClock, giving no value for malformed text. The current time and the offset from UTC come
 * from the clock behind Time::Source, so conversions use the offset of now, not that of the date
 * converted.
 */
#include "engine/base/date_time.h"

#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

#include <date/date.h>

namespace dravelund::engine {
namespace {

// The library counts days from 1970, so subtracting this puts tick 0 at the start of the year 1.
constexpr date::sys_days FirstDay = date::year(1) / 1 / 1;
constexpr std::int64_t LastTick =
    (date::sys_days(date::year(10000) / 1 / 1) - FirstDay).count() * TimeSpan::TicksPerDay - 1;

date::year_month_day Civil(DateTime time) {
    return FirstDay + date::days(time.Ticks / TimeSpan::TicksPerDay);
}

std::string Fraction(std::int64_t ticks) {
    return ToText(std::abs(ticks % TimeSpan::TicksPerSecond), "D7");
}

// Replaces each run of a letter that `part` knows by its number, padded to the length of the run.
std::string FillStyle(std::string_view style, std::int64_t ticks, const std::function<std::optional<int>(char)>& part) {
    std::string text;
    while (!style.empty()) {
        const char letter = style[0];
        std::size_t run = std::min(style.find_first_not_of(letter), style.size());
        // A backslash takes the next character with it; one at the very end adds nothing.
        if (letter == '\\')
            text += style.substr(1, 1), run = std::min<std::size_t>(2, style.size());
        else if (letter == 'f')
            text += Fraction(ticks).substr(0, run);
        else if (const auto number = part(letter))
            text += ToText(std::abs(letter == 'y' && run == 2 ? *number % 100 : *number), std::string(run, '0'));
        else
            text += style.substr(0, run);
        style.remove_prefix(run);
    }
    return text;
}

std::optional<int> ParsePart(std::string_view text, int most) {
    const auto number = ParseNumber<int>(text);
    return number && *number >= 0 && *number <= most ? number : std::nullopt;
}

// "hh:mm[:ss[.fffffff]]"
std::optional<TimeSpan> ParseClock(std::string_view text) {
    const auto [clock, fractionText] = SplitOnce(text, '.');
    const auto parts = Split(clock, ':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    const auto hours = ParsePart(parts[0], 23);
    const auto minutes = ParsePart(parts[1], 59);
    const auto seconds = parts.size() == 3 ? ParsePart(parts[2], 59) : 0;
    // Padding on the right makes the digits ticks: "5" becomes "5000000", half a second. Digits
    // past the seventh are cut off, and no fraction at all reads as zero.
    const auto fraction = ParsePart((std::string(fractionText) + "0000000").substr(0, 7), 9'999'999);
    if (!hours || !minutes || !seconds || !fraction) return std::nullopt;
    return TimeSpan{(*hours * 3600 + *minutes * 60 + *seconds) * TimeSpan::TicksPerSecond + *fraction};
}

// "yyyy-MM-dd"
std::optional<DateTime> ParseDay(std::string_view text) {
    const auto parts = Split(text, '-');
    if (parts.size() != 3) return std::nullopt;
    // A part that does not parse becomes 0, which is no valid month or day. The library does
    // accept a year 0, so that is tested apart; ok() refuses days such as 30 February.
    const int year = ParsePart(parts[0], 9999).value_or(0);
    const int month = ParsePart(parts[1], 12).value_or(0);
    const int day = ParsePart(parts[2], 31).value_or(0);
    if (year == 0 || !(date::year(year) / month / day).ok()) return std::nullopt;
    return DateTime::Of(year, month, day);
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {ToInt<std::int64_t>(std::round(seconds * TicksPerSecond))};
}

std::string TimeSpan::ToString(std::string_view style) const {
    // The inner call has a style, so it goes no deeper. Minus one and a half seconds gives
    // "-00:00:01.5000000".
    if (style.empty())
        return (Ticks < 0 ? "-" : "") + ToString(Days() ? "d.hh:mm:ss" : "hh:mm:ss") +
               (Ticks % TicksPerSecond ? "." + Fraction(Ticks) : "");
    return FillStyle(style, Ticks, [this](char letter) -> std::optional<int> {
        switch (letter) {
        case 'd': return Days();
        case 'h':
        case 'H': return Hours();
        case 'm': return Minutes();
        case 's': return Seconds();
        default: return std::nullopt;
        }
    });
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    // A point before the first colon ends the days, as in "1.02:03:04"; in "02:03:04.5" it starts
    // the fraction.
    const bool hasDays = text.find('.') < text.find(':');
    // The limit is the most whole days that 64-bit ticks can hold, so the multiplication below
    // cannot overflow.
    const auto days = hasDays ? ParsePart(SplitOnce(text, '.').first, 10'675'199) : 0;
    const auto clock = ParseClock(hasDays ? SplitOnce(text, '.').second : text);
    if (!days || !clock) return std::nullopt;
    const TimeSpan span = TimeSpan{*days * TicksPerDay} + *clock;
    return negative ? TimeSpan() - span : span;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return {__builtin_elementwise_add_sat(Ticks, other.Ticks)};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return {__builtin_elementwise_sub_sat(Ticks, other.Ticks)};
}

DateTime DateTime::Of(int year, int month, int day, DateTimeKind kind) {
    // Needs a day that exists, which ParseDay makes sure of before it calls this.
    return {(date::sys_days(date::year(year) / month / day) - FirstDay).count() * TimeSpan::TicksPerDay, kind};
}

DateTime DateTime::UtcNow() {
    return Time::Source().UtcNow();
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return static_cast<int>(Civil(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}

DateTime DateTime::ToUniversalTime() const {
    // An unspecified time counts as local here but as UTC in ToLocalTime, so each conversion
    // shifts it.
    if (Kind == DateTimeKind::Utc) return *this;
    return {(*this - Time::Source().UtcOffset()).Ticks, DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    if (Kind == DateTimeKind::Local) return *this;
    return {(*this + Time::Source().UtcOffset()).Ticks, DateTimeKind::Local};
}

std::string DateTime::ToString(std::string_view style) const {
    if (style.empty()) {
        std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
        // Drops the zeros that end a fraction, or the point as well when there is none: ".5000000"
        // becomes ".5".
        text.resize(Ticks % TimeSpan::TicksPerSecond ? text.find_last_not_of('0') + 1 : text.find('.'));
        if (Kind != DateTimeKind::Local) return text + (Kind == DateTimeKind::Utc ? "Z" : "");
        const TimeSpan offset = Time::Source().UtcOffset();
        // FillStyle writes no sign, so the style brings it: five hours behind UTC gives "-05:00".
        return text + offset.ToString(offset.Ticks < 0 ? "-hh:mm" : "+hh:mm");
    }
    return FillStyle(style, Ticks, [this](char letter) -> std::optional<int> {
        switch (letter) {
        case 'y': return Year();
        case 'M': return Month();
        case 'd': return Day();
        case 'H': return TimeOfDay().Hours();
        case 'm': return TimeOfDay().Minutes();
        case 's': return TimeOfDay().Seconds();
        default: return std::nullopt;
        }
    });
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto [dayText, rest] = SplitOnce(text, 'T');
    const std::size_t zoneStart = std::min(rest.find_first_of("Z+-"), rest.size());
    const std::string_view zone = rest.substr(zoneStart);
    const auto day = ParseDay(dayText);
    const auto clock = rest.empty() ? TimeSpan() : ParseClock(rest.substr(0, zoneStart));
    if (!day || !clock) return std::nullopt;

    DateTime time = *day + *clock;
    if (zone.empty()) return time;
    time.Kind = DateTimeKind::Utc;
    if (zone == "Z") return time;
    const auto offset = zone[0] == 'Z' ? std::nullopt : ParseClock(zone.substr(1));
    if (!offset) return std::nullopt;
    // An offset is what that place is ahead of UTC, so it comes off first: 10:00+02:00 is 08:00
    // UTC, and 09:00 where local time is one hour ahead.
    return (zone[0] == '+' ? time - *offset : time + *offset).ToLocalTime();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The sum saturates before the clamp, so even the longest span ends at the first or last tick
    // instead of wrapping round.
    return {Clamp((TimeSpan{Ticks} + span).Ticks, 0, LastTick), Kind};
}

} // namespace dravelund::engine
