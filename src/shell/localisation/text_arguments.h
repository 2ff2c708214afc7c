#pragma once

#include "engine/base/format.h"

#include <array>
#include <span>

namespace dravelund {

// Rewrites "1,234.5" with the separators of the device's culture, whatever the chosen language.
std::string InDeviceCulture(std::string_view number);

template <class T>
struct DeviceNumber {
    std::string ToString(std::string_view style) const { return InDeviceCulture(ToText(Value, style)); }
    T Value;
};

template <class T>
FormatArg TextArgument(const T& value) {
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, char>)
        return DeviceNumber<T>{value};
    else
        return value;
}

// The values for the placeholders of a text that players read.
template <class... Args>
std::array<FormatArg, sizeof...(Args)> TextArguments(const Args&... args) {
    return {TextArgument(args)...};
}

} // namespace dravelund
