#pragma once

#include "engine/base/date_time.h"

namespace dravelund {
namespace engine {
class Fields;
}

// A duration as a designer writes it: {hours: 1, minutes: 30}. Each part may be any size, or negative.
struct SerializableTimeSpan {
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;

    void Describe(Fields& fields);
    // Throws when the sum is too long for a TimeSpan.
    TimeSpan ToTimeSpan() const;
};

} // namespace dravelund
