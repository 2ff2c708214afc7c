#pragma once

#include "engine/base/namespaces.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

// The names that types and enumerators have in the source, which are also their names in content.
namespace dravelund::engine {

// With namespaces.
std::string FullTypeName(const std::type_info& type);
// Without them, and without the classes it is nested in.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

struct Enumerator {
    int Value;
    std::string_view Name;
};

// The values among which the members of an `enum class` are looked for. Each value looked at lengthens the build of
// every file that names the enum's members, so an enum with a member beyond these specialises this for itself.
template <class E>
struct EnumeratorBounds {
    static constexpr int Lowest = -1;
    static constexpr int Highest = 128;
};

namespace detail {

std::vector<Enumerator> ParseEnumerators(std::string_view signature, int lowest);

template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SignatureOf(std::integer_sequence<int, Offsets...>) {
    return Signature<static_cast<E>(Offsets + EnumeratorBounds<E>::Lowest)...>();
}

std::string EnumName(std::span<const Enumerator> enumerators, int value);

} // namespace detail

// The members of an `enum class` whose values lie within its EnumeratorBounds, in ascending order.
template <class E>
std::span<const Enumerator> Enumerators() {
    using Bounds = EnumeratorBounds<E>;
    static const auto found = detail::ParseEnumerators(
        detail::SignatureOf<E>(std::make_integer_sequence<int, Bounds::Highest - Bounds::Lowest + 1>()),
        Bounds::Lowest);
    return found;
}

// The member's name, or the number when no member has it.
template <class E>
std::string EnumName(E value) {
    return detail::EnumName(Enumerators<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators<E>())
        if (enumerator.Name == name) return static_cast<E>(enumerator.Value);
    return std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& enumerator : Enumerators<E>())
        values.push_back(static_cast<E>(enumerator.Value));
    return values;
}

} // namespace dravelund::engine
