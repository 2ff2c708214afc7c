/*
 * Recovers source names from what the compiler provides: demangled type names, cut down to their
 * last part, and enumerators read out of the text of a function signature.
 */
#include "engine/base/names.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace dravelund::engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence free; on failure it is null and the
    // raw name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name;
    std::size_t wordStart = 0;
    for (const char c : FullTypeName(type)) {
        // Each colon drops the qualifier written since wordStart: "std::map<a::K, b::V>" becomes
        // "map<K,V>", the space going with "b".
        if (c == ':') {
            name.resize(wordStart);
            continue;
        }
        name += c;
        if (c == '<' || c == ',') wordStart = name.size();
    }
    return name;
}

// The compiler spells the list as "[Values = <(Side)-1, Side::Left, Side::Right, (Side)2 ...>]".
std::vector<Enumerator> detail::ParseEnumerators(std::string_view signature, int lowest) {
    std::string_view rest = signature.substr(signature.find("= <") + 3);
    rest = rest.substr(0, rest.rfind(">]"));

    std::vector<Enumerator> enumerators;
    // Items stand for consecutive values, so `value` also advances past those without a name:
    // "(Side)-1" leaves "-1" and is skipped, "Side::Left" leaves "Left". The names are views into
    // the signature, which must outlive them.
    for (int value = lowest; !rest.empty(); ++value) {
        const std::string_view item = rest.substr(0, rest.find(", "));
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        if (name[0] != '-' && !std::isdigit(name[0])) enumerators.push_back({value, name});
        rest.remove_prefix(std::min(rest.size(), item.size() + 2));
    }
    return enumerators;
}

std::string detail::EnumName(std::span<const Enumerator> enumerators, int value) {
    for (const Enumerator& enumerator : enumerators)
        if (enumerator.Value == value) return std::string(enumerator.Name);
    return std::to_string(value);
}

} // namespace dravelund::engine
