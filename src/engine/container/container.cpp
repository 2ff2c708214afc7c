/*
 * Finds, makes and ends the services of a scope. Resolve finds the nearest scope that registers a
 * type and chooses which container holds the object; Make builds it, and its constructor may come
 * back into Resolve. A service thus enters _made after those it needed, and teardown walks that
 * list backwards.
 */
#include "engine/container/container.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

#include <cxxabi.h>

namespace dravelund::engine {
namespace {

std::string NameOf(std::type_index key) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(key.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Replace(Replace(name.get(), "dravelund::", ""), "*", "");
}

} // namespace

Container::~Container() {
    Dispose();
    // One by one from the back, since a vector promises no order when it destroys its elements.
    while (!_made.empty())
        _made.pop_back();
}

void Container::StartEntryPoints() {
    for (const std::type_index key : _entryPoints)
        Guarded([&] {
            Resolve(key, nullptr);
            // Called through a copy, because Initialize may resolve more services and make _made
            // move its elements.
            std::function(_made[_cached.at(key)].Initialize)();
        });
}

void Container::Dispose() {
    // A second call takes only what was made since: after 5 and then 7 services, it ends indices 6
    // and 5.
    const std::size_t first = std::exchange(_disposed, _made.size());
    for (std::size_t i = _disposed; i-- > first;) {
        const Registration::Made made = _made[i];
        if (made.Dispose) Guarded(made.Dispose);
        if (made.AsOwner) made.AsOwner->End();
    }
}

const Container* Container::Provider(std::type_index key) const {
    if (_registrations.contains(key)) return this;
    return _parent ? _parent->Provider(key) : nullptr;
}

void* Container::Resolve(std::type_index key, const Registration* asker) {
    if (asker && asker->_parameters.contains(key)) return asker->_parameters.at(key);
    if (key == ServiceKey<Container>()) return this;

    auto* provider = const_cast<Container*>(Provider(key));
    if (!provider)
        throw Error("{0} is not registered{1}", NameOf(key),
                    _making.empty() ? "" : ", and " + NameOf(_making.back()) + " needs it");
    const Registration& registration = provider->_registrations.at(key);
    if (registration._instance) return registration._instance;
    // A singleton is made by the scope that registers it, so its own needs are resolved there too,
    // not in the asking scope.
    return (registration._lifetime == ServiceLifetime::Singleton ? provider : this)->Make(key, registration);
}

void* Container::Make(std::type_index key, const Registration& registration) {
    if (const auto cached = _cached.find(key); cached != _cached.end()) return _made[cached->second].Object.get();
    // _making holds the types under construction. If A needs B and B needs A, the second request
    // for A stops here.
    if (std::ranges::count(_making, key))
        throw Error("{0} needs itself, by way of {1}", NameOf(key), NameOf(_making.back()));

    _making.push_back(key);
    try {
        _made.push_back(registration._make(*this, registration));
    } catch (...) {
        // Left in place, the key would make a later attempt look like a cycle.
        _making.pop_back();
        throw;
    }
    _making.pop_back();
    // An index, since _made may reallocate.
    if (registration._lifetime != ServiceLifetime::Transient) _cached[key] = _made.size() - 1;
    return _made.back().Object.get();
}

std::shared_ptr<Container> ContainerBuilder::Build(Container* parent) {
    if (parent) _container->_parent = parent->shared_from_this();
    for (const auto& callback : _callbacks)
        callback(*_container);
    return std::move(_container);
}

} // namespace dravelund::engine
