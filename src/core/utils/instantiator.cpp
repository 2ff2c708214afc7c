#include "core/utils/instantiator.h"

#include "engine/base/per_application.h"

namespace dravelund {
namespace {

// Oldest first. One whose scope has gone must not stay: what that scope registered went with its scene.
std::vector<Instantiator*>& Living() {
    return PerApplication<std::vector<Instantiator*>>();
}

} // namespace

Instantiator::Instantiator(Container& resolver) : _resolver(resolver) {
    Living().push_back(this);
}

Instantiator::~Instantiator() {
    std::erase(Living(), this);
}

IInstantiator& Instantiator::Instance() {
    if (Living().empty()) throw Error("No scope has made an Instantiator");
    return *Living().back();
}

} // namespace dravelund
