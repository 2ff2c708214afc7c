#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace dravelund::engine {

// A 64-bit sum of the bytes, quick enough to take of every packed page at each launch. Four lanes take the words in
// turn, and each step is one-to-one both in what it had and in the word it takes, so that any change to a single word,
// and so any one flipped bit, always changes the sum. The cook writes it and the game checks it; header-only so that
// both share it.
inline std::uint64_t Checksum(std::string_view bytes) {
    constexpr std::uint64_t Odd = 0x9E3779B185EBCA87;
    const auto step = [](std::uint64_t sum, std::uint64_t word) { return std::rotl(sum ^ word, 31) * Odd; };
    std::array<std::uint64_t, 4> lanes{1, 2, 3, 4};
    std::size_t at = 0;
    for (; at + sizeof lanes <= bytes.size(); at += sizeof lanes)
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at + lane * sizeof word, sizeof word);
            lanes[lane] = step(lanes[lane], word);
        }
    std::uint64_t sum = bytes.size();
    for (const std::uint64_t lane : lanes)
        sum = step(sum, lane);
    for (; at < bytes.size(); ++at)
        sum = step(sum, static_cast<unsigned char>(bytes[at]));
    return sum ^ sum >> 29;
}

} // namespace dravelund::engine
