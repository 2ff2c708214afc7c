#include "engine/base/per_application.h"

#include <vector>

namespace dravelund::engine {
namespace {

std::vector<void (*)()> destroyers;

} // namespace

void detail::AtApplicationEnd(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void ResetPerApplicationState() {
    // A destructor may bring another object back, which then goes in its turn.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

} // namespace dravelund::engine
