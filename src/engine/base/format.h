#pragma once

#include "engine/base/date_time.h"
#include "engine/base/names.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Composite formatting, for log lines and for the texts that players read.
//
// A placeholder is {index,width:style}; "{}" takes the next argument and "{{" is a brace. A negative width pads on the
// right. A style is a picture of digits ("00.00", "0.#", "#,0", "0%"), up to three of them for positive, negative and
// zero ("+#;-#;0"), or a letter with a precision: D2, F1, N0, P0, X4. Without one, a float takes its shortest text.
// A type of our own joins in with a ToString() or ToString(style) member.
namespace dravelund::engine {

class FormatArg {
public:
    template <class T>
        requires(!std::same_as<T, FormatArg>)
    FormatArg(const T& value) {
        if constexpr (std::same_as<T, bool>)
            _value = value ? "True" : "False";
        else if constexpr (std::same_as<T, char>)
            _value = std::string(1, value);
        else if constexpr (std::integral<T>)
            _value = static_cast<std::int64_t>(value);
        else if constexpr (std::floating_point<T>)
            _value = value;
        else if constexpr (std::is_enum_v<T>)
            _value = EnumName(value);
        else if constexpr (std::constructible_from<std::string, T>)
            _value = std::string(value);
        else if constexpr (requires { value.ToString(std::string_view()); })
            _value = Styled([value](std::string_view style) { return value.ToString(style); });
        else
            _value = value.ToString();
    }

    std::string ToString(std::string_view style = {}) const;

private:
    using Styled = std::function<std::string(std::string_view)>;
    std::variant<std::string, std::int64_t, float, double, Styled> _value;
};

// Throws on a malformed placeholder or one without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

// One value in one style: ToText(1.5f, "0.00").
inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
    return value.ToString(style);
}

// A clock's reading of a length of time, each part in two digits at least: "07:05", or with hours "01:07:05". The
// first part counts on past 59 (or 23). Nothing reads under zero.
enum class ClockParts { MinutesAndSeconds, HoursMinutesAndSeconds };
std::string ClockText(std::int64_t seconds, ClockParts parts);
// A span reads as a wall clock, within the day: "1.02:03:04" reads "02:03:04".
std::string ClockText(TimeSpan span);

} // namespace dravelund::engine
