/*
 * Turns a score into scrambled Base64 text and back. To and From share the scramble value and the
 * alphabet, so texts already handed out can be read only as long as both stay as they are.
 */
#include "shell/online/heat_leaderboard_obf.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace dravelund {
namespace {

constexpr unsigned Scramble = 0xa7;
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string HeatLeaderboardObf::To(int score) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char digit : std::to_string(score)) {
        // Older bits may run off the top of the unsigned value without harm, as at most the lowest
        // 12 are still needed.
        bits = bits << 8 | (digit ^ Scramble);
        for (count += 8; count >= 6; count -= 6)
            text += Alphabet[bits >> (count - 6) & 63];
    }
    // Left-over bits are padded with zeros to a full letter. For a score of 5, the byte 0x35
    // becomes 0x92, which gives "k" and "g", then two "=" to reach four characters.
    if (count > 0) text += Alphabet[bits << (6 - count) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

// Standard Base64 with its padding, then any decimal number.
int HeatLeaderboardObf::From(std::string_view text) {
    // A text of nothing but "=" leaves no letters, and is refused below for having more than two
    // of them.
    const std::string_view letters = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.empty() || text.size() % 4 != 0 || text.size() - letters.size() > 2)
        throw Error("\"{0}\" is not a heat score", Excerpt(text));
    std::string digits;
    unsigned bits = 0;
    int count = 0;
    for (const char letter : letters) {
        const std::size_t value = Alphabet.find(letter);
        if (value == std::string_view::npos) throw Error("\"{0}\" is not a heat score", Excerpt(text));
        bits = bits << 6 | static_cast<unsigned>(value);
        count += 6;
        // One letter brings 6 bits, so a byte is ready only once 8 have gathered. Spare bits at
        // the end are ignored.
        if (count < 8) continue;
        count -= 8;
        digits += static_cast<char>((bits >> count & 0xff) ^ Scramble);
    }
    const std::optional<int> score = ParseNumber<int>(digits);
    if (!score) throw Error("\"{0}\" is not a heat score", Excerpt(text));
    return *score;
}

} // namespace dravelund
