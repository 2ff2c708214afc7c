#pragma once

#include "engine/base/date_time.h"

namespace dravelund {
namespace engine {
class Fields;
}

// A duration as a designer writes it: {hours: 1, minutes: 30}. Each part may be any size, or negative.
class SerializableTimeSpan {
public:
    SerializableTimeSpan() = default;
    explicit SerializableTimeSpan(int days, int hours = 0, int minutes = 0, int seconds = 0)
        : _days(days), _hours(hours), _minutes(minutes), _seconds(seconds) {}

    int Days() const { return _days; }
    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }

    void Describe(Fields& fields);

private:
    int _days = 0, _hours = 0, _minutes = 0, _seconds = 0;
};

inline namespace TimeSpanExtensions {

// Throws when the sum is too long for a TimeSpan.
TimeSpan ToTimeSpan(const SerializableTimeSpan& serializableTimeSpan);

} // namespace TimeSpanExtensions

} // namespace dravelund
