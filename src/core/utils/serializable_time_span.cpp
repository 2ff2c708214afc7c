/*
 * Reads the four parts by name and folds them into one tick count.
 */
#include "core/utils/serializable_time_span.h"

#include "engine/content/fields.h"

namespace dravelund {

void SerializableTimeSpan::Describe(Fields& fields) {
    fields("days", _days);
    fields("hours", _hours);
    fields("minutes", _minutes);
    fields("seconds", _seconds);
}

TimeSpan TimeSpanExtensions::ToTimeSpan(const SerializableTimeSpan& serializableTimeSpan) {
    const auto& span = serializableTimeSpan;
    // For 1 hour 30 minutes: (0 * 24 + 1) * 60 + 30 = 90 minutes, then 5400 seconds. Days are
    // widened first, so the sum is made in 64 bits.
    const std::int64_t seconds =
        ((std::int64_t{span.Days()} * 24 + span.Hours()) * 60 + span.Minutes()) * 60 + span.Seconds();
    // Tested before the multiplication, which could overflow.
    if (std::abs(seconds) > INT64_MAX / TimeSpan::TicksPerSecond)
        throw Error("{0} days is too long a duration", span.Days());
    return {seconds * TimeSpan::TicksPerSecond};
}

} // namespace dravelund
