/*
 * Cuts and replaces text, and makes arbitrary bytes fit for a log line. Excerpt shortens the text
 * before it calls Escaped, which walks it by asking PrintableCharacterAt what may stand as it is.
 */
#include "engine/base/strings.h"

#include "engine/base/format.h"

#include <algorithm>

namespace dravelund::engine {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
    // The rest after the last separator, even if empty: "a,,b" gives "a", "" and "b".
    pieces.push_back(text);
    return pieces;
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again: "aa" to "a"
    // turns "aaa" into "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

namespace {

bool IsPrintable(char32_t character) {
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    const bool lineOrDirection =
        (character >= 0x2028 && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
    return !control && !lineOrDirection;
}

// The length of the printable UTF-8 character at the start of the text, or 0 where there is none.
std::size_t PrintableCharacterAt(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // Read unchecked, so the text must not be empty; the loop in Escaped sees to that.
    const unsigned char lead = byte(0);
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // 0xF5 upwards would pass 0x10FFFF.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    // The mask strips the length bits from the lead byte. For E2 82 AC it leaves 2, and the loop
    // makes that 0x82, then 0x20AC.
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
        character = character << 6 | (byte(at) & 0x3F);
    }
    // Indexed by length: a smaller value is an overlong form, which is refused, as are surrogates.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid =
        character >= smallest[length] && character <= 0x10FFFF && !(character >= 0xD800 && character < 0xE000);
    return valid && IsPrintable(character) ? length : 0;
}

} // namespace

std::string Escaped(std::string_view text) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = PrintableCharacterAt(text);
        if (length > 0) {
            escaped.append(text.substr(0, length));
        } else if (text[0] == '\n') {
            escaped += "\\n";
        } else {
            const auto code = static_cast<unsigned char>(text[0]);
            escaped.append("\\x").append(1, digits[code >> 4]).append(1, digits[code & 15]);
        }
        // A bad byte is dropped alone and the next one judged afresh, so E2 41 becomes \xe2A.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return escaped;
}

std::string Excerpt(std::string_view text, std::size_t length) {
    std::string_view shown = text.substr(0, length);
    // Never half a character.
    if (shown.size() < text.size())
        while (!shown.empty() && (static_cast<unsigned char>(text[shown.size()]) & 0xC0) == 0x80)
            shown.remove_suffix(1);
    // The limit counts bytes before escaping, so 60 control characters may fill 240.
    std::string excerpt = Escaped(shown);
    if (shown.size() < text.size()) excerpt += Format("... ({0} bytes in all)", text.size());
    return excerpt;
}

} // namespace dravelund::engine
