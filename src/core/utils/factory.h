#pragma once

#include "engine/container/container.h"

namespace dravelund {

// For a service that needs a T later, or more than once, and not as it is made.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T& Create() = 0;
};

// Asks its scope each time, so T's lifetime decides whether the answer is a new object. The scope owns it.
template <class T>
class Factory : public IFactory<T> {
public:
    explicit Factory(Container& resolver) : _resolver(resolver) {}
    T& Create() override { return _resolver.Resolve<T>(); }

private:
    Container& _resolver;
};

inline namespace ContainerExtensions {

// Registers T and an IFactory<T>, and returns the factory's registration.
template <class T>
Registration& RegisterFactory(ContainerBuilder& builder, ServiceLifetime lifetime) {
    builder.Register<T>(lifetime);
    return builder.Register<IFactory<T>, Factory<T>>();
}

} // namespace ContainerExtensions
} // namespace dravelund
