#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <string>

namespace dravelund {

// The bytes of a mono WAV file that holds a sine wave at a quarter of full scale.
inline std::string ToneWav(float hertz, float seconds) {
    constexpr std::uint32_t Rate = 44100;
    const auto frames = static_cast<std::uint32_t>(Rate * seconds);
    std::string wav;
    const auto put = [&](auto... numbers) {
        (wav.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    };
    wav += "RIFF";
    put(36 + 2 * frames);
    wav += "WAVEfmt ";
    put(16, short{1}, short{1}, Rate, 2 * Rate, short{2}, short{16});
    wav += "data";
    put(2 * frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(static_cast<short>(8192 * std::sin(2 * Pi * hertz * i / Rate)));
    return wav;
}

} // namespace dravelund
