/*
 * Fills placeholders and draws numbers by picture. FormatList walks the pattern and hands what
 * stands between braces to FillPlaceholder, which picks the argument, has it write itself in the
 * given style and pads the result. FormatNumber turns a letter style such as N1 into the picture
 * "#,0.0", so that it shares one path with hand-written pictures: Decimal::Of reads the digits,
 * then Picture rounds and lays them out as text.
 */
#include "engine/base/format.h"

#include "engine/base/error.h"
#include "engine/base/strings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace dravelund::engine {
namespace {

// A number as the decimal digits of its shortest text, so that rounding agrees with what a reader expects of it.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int Point = 0; // How many of the digits stand before the point; may lie outside them.

    // "1.5e+20" becomes Digits "15" with Point 1 + 20 = 21, and "0.05" becomes "005" with Point 1.
    // The value must be finite, as the text of NaN or infinity holds no digits; FormatNumber
    // answers for those first.
    template <class T>
    static Decimal Of(T value) {
        const std::string text = fmt::format("{}", value);
        const std::size_t exponent = std::min(text.find('e'), text.size());
        Decimal number{.Negative = text[0] == '-'};
        number.Digits = text.substr(number.Negative, exponent - number.Negative);
        const std::size_t point = std::min(number.Digits.find('.'), number.Digits.size());
        number.Digits.erase(point, 1);
        number.Point = static_cast<int>(point) + (exponent < text.size() ? std::stoi(text.substr(exponent + 1)) : 0);
        return number;
    }

    bool IsZero() const { return Digits.find_first_not_of('0') == std::string::npos; }
    char At(int index) const { return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0'; }

    // Halves go away from zero.
    Decimal Rounded(int decimals) const {
        const int kept = Point + decimals;
        // The extra leading 0 takes the carry, and Point moves by one to match: 9.99 at one
        // decimal gives "099", then "100" with Point 2, which is 10.0. Without it the loop below
        // would run past the front of a number made of nines.
        Decimal result{Negative, "0" + Digits.substr(0, std::max(kept, 0)), Point + 1};
        if (At(kept) < '5') return result;
        auto digit = result.Digits.rbegin();
        for (; *digit == '9'; ++digit)
            *digit = '0';
        ++*digit;
        return result;
    }

    // Leading zeros are dropped and then put back up to `least`: 0.5 gives "" for 0 and "0" for 1.
    std::string Whole(std::size_t least) const {
        std::string text;
        for (int i = 0; i < Point; ++i)
            if (!text.empty() || At(i) != '0') text += At(i);
        return std::string(least - std::min(least, text.size()), '0') + text;
    }

    std::string Fraction(int least, int most) const {
        std::string text;
        for (int i = 0; i < most; ++i)
            text += At(Point + i);
        while (std::ssize(text) > least && text.back() == '0')
            text.pop_back();
        return text;
    }
};

// One section of a style such as "+#,0.0# %".
struct Picture {
    std::string_view Prefix, Suffix;
    int LeastWhole = 0, LeastDecimals = 0, MostDecimals = 0;
    bool HasDigits = false, Grouped = false, Percent = false;

    // "+#,0.0# %" gives Prefix "+", Suffix " %", LeastWhole 1, LeastDecimals 1 and MostDecimals 2.
    // A text without 0 or # becomes the Prefix whole and is drawn literally.
    explicit Picture(std::string_view text) : Prefix(text), Percent(text.find('%') != text.npos) {
        const std::size_t last = text.find_last_of("0#");
        HasDigits = last != text.npos;
        if (!HasDigits) return;
        const std::size_t first = text.find_first_of("0#.");
        Prefix = text.substr(0, first);
        Suffix = text.substr(last + 1);

        // After the point each 0 or # adds to MostDecimals, and a 0 also lifts LeastDecimals to
        // that place. Before the point, places count from the first 0 on, so "0#" asks for two
        // digits.
        bool afterPoint = false;
        for (const char c : text.substr(first, last + 1 - first)) {
            if (c == '.')
                afterPoint = true;
            else if (c == ',')
                Grouped = true;
            else if (afterPoint && ++MostDecimals && c == '0')
                LeastDecimals = MostDecimals;
            else if (!afterPoint && (c == '0' || LeastWhole > 0))
                ++LeastWhole;
        }
    }

    Decimal Round(Decimal number) const {
        // Two places are a factor of 100, applied before rounding: 0.125 in "0%" becomes 12.5 and
        // then 13%.
        if (Percent) number.Point += 2;
        return number.Rounded(MostDecimals);
    }

    std::string Draw(const Decimal& rounded) const {
        if (!HasDigits) return std::string(Prefix);
        std::string text = rounded.Whole(LeastWhole);
        // Going from right to left keeps the remaining positions valid after an insert: 1234567
        // gets its commas at 4 and then at 1. `at` is signed because it ends below zero.
        for (auto at = std::ssize(text) - 3; Grouped && at > 0; at -= 3)
            text.insert(at, ",");
        if (const std::string fraction = rounded.Fraction(LeastDecimals, MostDecimals); !fraction.empty())
            text += "." + fraction;
        return std::string(Prefix) + text + std::string(Suffix);
    }
};

std::string DrawPictures(const Decimal& number, std::string_view style) {
    const auto sections = Split(style, ';');
    const auto has = [&](std::size_t index) { return index < sections.size() && !sections[index].empty(); };

    // A negative section brings its own sign, so the minus is added only when there is none.
    const bool ownNegative = number.Negative && has(1);
    const Picture picture(sections[ownNegative]);
    const Decimal rounded = picture.Round(number);
    // Zero is judged after rounding, so -0.004 in "0.00" draws "0.00" without a minus, or the
    // third section if there is one.
    if (rounded.IsZero()) return Picture(sections[has(2) ? 2 : 0]).Draw({});
    return (number.Negative && !ownNegative ? "-" : "") + picture.Draw(rounded);
}

template <class T>
std::string FormatNumber(T value, std::string_view style) {
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    }
    if (style.empty()) return fmt::format("{}", value);

    const char letter = static_cast<char>(std::toupper(style[0]));
    const std::optional<int> precision = ParseNumber<int>(style.substr(1));
    if (!std::strchr("DFNPX", letter) || (style.size() > 1 && !precision))
        return DrawPictures(Decimal::Of(value), style);

    if constexpr (std::integral<T>)
        if (letter == 'X') return fmt::format("{:0{}X}", value, precision.value_or(1));
    // The zeros become places of a picture: D3 draws 7 as "007", F1 means "0.0" and N0 means
    // "#,0". P adds a % sign, which makes Picture multiply by 100. D0 still shows a digit for
    // zero.
    const std::string zeros(std::clamp(precision.value_or(letter == 'D' ? 1 : 2), 0, 99), '0');
    if (letter == 'D') return DrawPictures(Decimal::Of(value), zeros.empty() ? "0" : zeros);
    const std::string picture = (letter == 'F' ? "0" : "#,0") + (zeros.empty() ? "" : "." + zeros);
    return DrawPictures(Decimal::Of(value), letter == 'P' ? picture + " %" : picture);
}

// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args, int& next) {
    const auto [head, style] = SplitOnce(inside, ':');
    const auto [indexText, widthText] = SplitOnce(head, ',');
    // Only a placeholder without an index moves `next`, so in "{1} {}" the second one takes
    // argument 0.
    const std::optional<int> index = indexText.empty() ? next++ : ParseNumber<int>(Trim(indexText));
    const std::optional<int> width = widthText.empty() ? 0 : ParseNumber<int>(Trim(widthText));
    if (!index || !width || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

    const std::string text = args[*index].ToString(style);
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

// Strings ignore the style, and so do bools, chars and enums, which the constructor has already
// turned into strings.
std::string FormatArg::ToString(std::string_view style) const {
    return std::visit(
        [&]<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, std::string>)
                return value;
            else if constexpr (std::same_as<T, Styled>)
                return value(style);
            else
                return FormatNumber(value, style);
        },
        _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    int next = 0;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const bool doubled = (c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c;
        // "{{0}}" comes out as "{0}", and a single closing brace outside a placeholder is copied
        // as it stands.
        if (c != '{' || doubled) {
            text += c;
            at += doubled;
            continue;
        }
        const std::size_t end = pattern.find('}', at);
        const auto filled =
            end == pattern.npos ? std::nullopt : FillPlaceholder(pattern.substr(at + 1, end - at - 1), args, next);
        // The pattern travels as an argument, so its braces are not read again when this message
        // is itself filled by FormatList.
        if (!filled) throw Error("Cannot fill \"{0}\" with {1} arguments", pattern, args.size());
        text += *filled;
        at = end;
    }
    return text;
}

std::string ClockText(std::int64_t seconds, ClockParts parts) {
    seconds = std::max<std::int64_t>(seconds, 0);
    if (parts == ClockParts::MinutesAndSeconds) return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ClockText(TimeSpan span) {
    return ClockText(span.Ticks % TimeSpan::TicksPerDay / TimeSpan::TicksPerSecond, ClockParts::HoursMinutesAndSeconds);
}

} // namespace dravelund::engine
