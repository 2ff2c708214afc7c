#pragma once

#include <string>

namespace dravelund {

// A two-letter language code, as the key of a map that holds something for each language.
struct LocaleKey {
    std::string Locale;

    const std::string& ToString() const { return Locale; }
    auto operator<=>(const LocaleKey&) const = default;
};

} // namespace dravelund
