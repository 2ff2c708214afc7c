/*
 * Turns a 64-bit state into numbers, points and ids. Each draw goes through Bits, which moves the
 * state on, so the order of draws decides the results.
 */
#include "engine/base/random.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"

#include <fmt/format.h>

namespace dravelund::engine {
namespace {

struct Generators {
    RandomGenerator Game{Time::Source().Seed()};
    RandomGenerator Ids{RandomGenerator(Time::Source().Seed()).Bits() ^ DateTime::UtcNow().Ticks};
};

} // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // The top 24 bits over the largest 24-bit number, so all ones give exactly 1.
    return static_cast<float>(Bits() >> 40) / 0xffffff;
}

int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // Multiply and shift keep the offset below the span: from 2 to 5, upper bits of 0x80000000
    // give offset 1, hence 3.
    const auto offset = static_cast<std::int64_t>((Bits() >> 32) * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Without the root the points would crowd the centre.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vec2 RandomGenerator::OnUnitCircle() {
    const float angle = Value() * 2 * Pi;
    return {std::cos(angle), std::sin(angle)};
}

RandomGenerator& Random::Generator() {
    return PerApplication<Generators>().Game;
}

std::string Random::Guid() {
    RandomGenerator& ids = PerApplication<Generators>().Ids;
    const std::uint64_t high = ids.Bits();
    const std::uint64_t low = ids.Bits();
    // The fixed 4 and the 0x8000 bit mark a version 4 UUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

} // namespace dravelund::engine
