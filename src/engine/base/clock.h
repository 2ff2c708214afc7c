#pragma once

#include "engine/base/date_time.h"

#include <cstdint>

namespace dravelund::engine {

constexpr int DefaultFrameRate = 60;

// The one source of everything that differs between two launches with the same input: time and the random seed.
class Clock {
public:
    virtual ~Clock() = default;

    // Real time, from when the clock was made.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset() const = 0;
    virtual std::uint64_t Seed() const = 0;

    // Returns when the next frame is due, with the seconds since the last one.
    virtual double NextFrame(int frameRate) = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();

    double Seconds() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
    std::uint64_t Seed() const override { return _seed; }
    double NextFrame(int frameRate) override;

private:
    double _origin;
    std::uint64_t _seed;
    double _lastFrame = 0;
    double _due = 0;
};

// Time that passes only frame by frame, without waiting. One can outlast several applications.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::uint64_t seed = 1) : _seed(seed) {}

    double Seconds() const override { return _seconds; }
    DateTime UtcNow() const override { return _start + TimeSpan::FromSeconds(_seconds); }
    TimeSpan UtcOffset() const override { return _offset; }
    std::uint64_t Seed() const override { return _seed; }
    double NextFrame(int frameRate) override;

    // Makes every frame last this long, whatever the frame rate.
    void SetStep(double seconds) { _step = seconds; }
    // Moves real time on within a frame, as slow work does between two readings of it.
    void Advance(double seconds) { _seconds += seconds; }
    // Moves the date, forwards or backwards, and no other time.
    void MoveCalendar(TimeSpan span) { _start = _start + span; }

private:
    std::uint64_t _seed;
    double _seconds = 0;
    std::optional<double> _step;
    DateTime _start = DateTime::Of(2027, 1, 4, DateTimeKind::Utc) + TimeSpan::FromHours(10);
    TimeSpan _offset = TimeSpan::FromHours(1);
};

} // namespace dravelund::engine
