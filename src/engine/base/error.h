#pragma once

#include "engine/base/format.h"

#include <source_location>
#include <stdexcept>

namespace dravelund::engine {

// A text and the place in the source where it was written. Pass a plain string for it.
struct LocatedText {
    template <std::convertible_to<std::string_view> T>
    LocatedText(const T& text, std::source_location where = std::source_location::current())
        : Text(text), Where(where) {}

    // Without arguments the text stands as it is, braces and all.
    template <class... Args>
    std::string Filled(const Args&... args) const {
        if constexpr (sizeof...(Args) == 0)
            return std::string(Text);
        else
            return Format(Text, args...);
    }

    std::string_view Text;
    std::source_location Where;
};

// What the game throws: throw Error("No hero {0}", id). The engine catches and logs it around every hook, routine
// step, input event and world update.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(LocatedText text, const Args&... args)
        : std::runtime_error(text.Filled(args...)), _where(text.Where) {}

    const std::source_location& Where() const { return _where; }

private:
    std::source_location _where;
};

} // namespace dravelund::engine
