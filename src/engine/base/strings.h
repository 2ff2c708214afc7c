#pragma once

#include "engine/base/namespaces.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The views returned here point into the text that was given.
namespace dravelund::engine {

// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

// What stands before and after the first separator; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The text on one line as a log shows it: every byte that is not part of a printable UTF-8 character (a control
// character, a line break, a byte of no valid sequence, a mark that turns the writing direction) as \xNN, a line
// break as \n.
std::string Escaped(std::string_view text);

// What a log line or an error may quote of a file, a record or an answer: the start of it, escaped, and its length
// when that is not all.
std::string Excerpt(std::string_view text, std::size_t length = 60);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
    std::string joined;
    bool first = true;
    for (const auto& text : texts)
        joined.append(std::exchange(first, false) ? "" : separator).append(text);
    return joined;
}

// Nothing unless the whole text is one number that fits T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace dravelund::engine
