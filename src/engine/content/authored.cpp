/*
 * Keeps the application's table of type names and the factories that make them.
 */
#include "engine/content/authored.h"

#include "engine/base/error.h"
#include "engine/base/per_application.h"

#include <unordered_map>

namespace dravelund::engine {
namespace {

auto& Factories() {
    return PerApplication<std::unordered_map<std::string, AuthoredFactory>, Types>();
}

} // namespace

void Types::Add(const std::string& name, AuthoredFactory factory) {
    // try_emplace keeps the first entry, so adding the same pair again changes nothing and only a
    // different factory throws.
    if (Factories().try_emplace(name, factory).first->second != factory) throw Error("Two types are named {0}", name);
}

AuthoredFactory Types::Find(const std::string& name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

} // namespace dravelund::engine
