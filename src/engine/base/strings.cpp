#include "engine/base/strings.h"

#include "engine/base/format.h"

namespace dravelund::engine {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.push_back(text.substr(0, at));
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
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string Excerpt(std::string_view text, std::size_t length) {
    std::string_view shown = text.substr(0, length);
    // Never half a character.
    if (shown.size() < text.size())
        while (!shown.empty() && (static_cast<unsigned char>(text[shown.size()]) & 0xC0) == 0x80)
            shown.remove_suffix(1);
    constexpr std::string_view digits = "0123456789abcdef";
    std::string excerpt;
    for (const char c : shown) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\n')
            excerpt += "\\n";
        else if (code < 0x20 || code == 0x7F)
            excerpt.append("\\x").append(1, digits[code >> 4]).append(1, digits[code & 15]);
        else
            excerpt += c;
    }
    if (shown.size() < text.size()) excerpt += Format("... ({0} bytes in all)", text.size());
    return excerpt;
}

} // namespace dravelund::engine
