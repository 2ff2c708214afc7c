/*
 * Turns tagged UTF-8 into a list of characters and sprites, and into the same text without its
 * tags. ParseMarkup eats the text from the front: at a '<' it offers what lies before the next '>'
 * to ApplyTag, and whatever is refused goes through Decode one character at a time. Open colours
 * form a stack, so closing one brings back the one around it.
 */
#include "engine/text/markup.h"

#include "engine/base/strings.h"
#include "engine/content/palette.h"

#include <bit>

namespace dravelund::engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The first character, and how many bytes it takes.
std::pair<char32_t, std::size_t> Decode(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    // The leading one bits of the first byte give the sequence's length: 0xC3 is 11000011, so two
    // bytes. None means ASCII, and a single one marks a continuation byte, which cannot come
    // first.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return {ReplacementCharacter, 1};
    // The shift binds before the mask, which keeps the lead byte's payload: 0xC3 & 0x1F is 3, and
    // a following 0xA9 makes it 3 << 6 | 0x29, or 0xE9.
    char32_t code = lead & 0x7F >> length;
    for (const char byte : text.substr(1, length - 1)) {
        // Only the lead byte is given up, so the byte that broke the sequence is read again as a
        // start of its own.
        if ((byte & 0xC0) != 0x80) return {ReplacementCharacter, 1};
        code = code << 6 | (byte & 0x3F);
    }
    return {code, length};
}

// False when it is not one of ours.
bool ApplyTag(std::string_view tag, std::vector<Color>& colors, MarkedText& marked) {
    const auto [name, value] = SplitOnce(tag, '=');
    if (tag == "/color") {
        // A closing tag with nothing open is still taken as a tag and does not show.
        if (!colors.empty()) colors.pop_back();
        return true;
    }
    if (name == "color") {
        const auto color = value.starts_with('#') ? Color::Parse(value) : Palette::Find(std::string(value));
        // An unknown colour makes the whole tag ordinary text, its brackets included.
        if (color) colors.push_back(*color);
        return color.has_value();
    }
    const auto index = name == "sprite" ? ParseNumber<std::uint32_t>(value) : std::nullopt;
    if (index) marked.Characters.push_back({.SpriteIndex = index});
    return index.has_value();
}

} // namespace

MarkedText ParseMarkup(std::string_view text) {
    MarkedText marked;
    std::vector<Color> colors;
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : text.npos;
        if (close != text.npos && ApplyTag(text.substr(1, close - 1), colors, marked)) {
            text.remove_prefix(close + 1);
            continue;
        }
        const auto [code, length] = Decode(text);
        // A carriage return yields no character but stays in Plain, which copies the source bytes
        // as they are, malformed ones too.
        if (code != '\r')
            marked.Characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back())});
        marked.Plain += text.substr(0, length);
        text.remove_prefix(length);
    }
    return marked;
}

} // namespace dravelund::engine
