#include "core/utils/serializable_time_span.h"

#include "engine/content/fields.h"

namespace dravelund {

void SerializableTimeSpan::Describe(Fields& fields) {
    fields("days", Days);
    fields("hours", Hours);
    fields("minutes", Minutes);
    fields("seconds", Seconds);
}

TimeSpan SerializableTimeSpan::ToTimeSpan() const {
    const std::int64_t seconds = ((std::int64_t{Days} * 24 + Hours) * 60 + Minutes) * 60 + Seconds;
    if (std::abs(seconds) > INT64_MAX / TimeSpan::TicksPerSecond) throw Error("{0} days is too long a duration", Days);
    return {seconds * TimeSpan::TicksPerSecond};
}

} // namespace dravelund
