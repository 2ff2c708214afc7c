/*
 * Converts colours to and from hexadecimal text, eight bits to a channel.
 */
#include "engine/base/color.h"

#include "engine/base/format.h"

#include <charconv>

namespace dravelund::engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // Eight digits fit 32 bits, so stopping early, as at the g in "#12g456", is the one way to
    // fail.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Without alpha it is opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToString() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format("#{0:X2}{1:X2}{2:X2}", byte(R), byte(G), byte(B));
}

} // namespace dravelund::engine
