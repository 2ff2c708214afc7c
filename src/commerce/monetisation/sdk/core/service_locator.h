#pragma once

#include "commerce/monetisation/sdk/core/logger.h"

namespace dravelund::TollwickSDK {

class ServiceLocator;

// A service that takes its collaborators from the locator as soon as it is made.
class IResolvable {
public:
    virtual ~IResolvable() = default;

    virtual void ResolveDependencies(ServiceLocator& locator) = 0;
};

// In the order of installing. An Instant one is installed as it is added.
enum class InstallerPriority {
    Instant,
    ModulesInitializer,
    Module,
    Service,
    AnalyticsService,
    AdvertisingService,
    Default
};

// Binds the services of one package.
class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;

    virtual InstallerPriority Priority() const = 0;
    virtual void Install(ServiceLocator& locator) = 0;
};

class Binding {
public:
    virtual ~Binding() = default;

    // Throws a pointer of the bound type, to the resolved object or to none. A handler for a pointer to a base is the
    // only way to convert between two types that no one place knows together.
    virtual void ThrowPointer(bool resolve) = 0;
};

// How a binding makes or finds its object. What a strategy has made lives as long as the strategy.
template <class T>
class IResolveStrategy {
public:
    virtual ~IResolveStrategy() = default;

    virtual T* Resolve(ServiceLocator& locator) = 0;
};

template <class T>
class InstanceResolveStrategy final : public IResolveStrategy<T> {
public:
    explicit InstanceResolveStrategy(T& instance) : _instance(instance) {}
    T* Resolve(ServiceLocator&) override { return &_instance; }

private:
    T& _instance;
};

// Asks the getter each time. Without one there is nothing.
template <class T>
class MethodResolveStrategy final : public IResolveStrategy<T> {
public:
    explicit MethodResolveStrategy(std::function<T*()> getter) : _getter(std::move(getter)) {}
    T* Resolve(ServiceLocator&) override { return _getter ? _getter() : nullptr; }

private:
    std::function<T*()> _getter;
};

namespace detail {

template <class Service>
std::unique_ptr<Service> Make(ServiceLocator& locator) {
    auto service = std::make_unique<Service>();
    if constexpr (std::derived_from<Service, IResolvable>) service->ResolveDependencies(locator);
    return service;
}

} // namespace detail

// Makes the object on the first call, and gives that one ever after.
template <class T, class Service>
class SingletonResolveStrategy final : public IResolveStrategy<T> {
public:
    T* Resolve(ServiceLocator& locator) override {
        if (!_made) _made = detail::Make<Service>(locator);
        return _made.get();
    }

private:
    std::unique_ptr<Service> _made;
};

// A new object on every call.
template <class T, class Service>
class TransientResolveStrategy final : public IResolveStrategy<T> {
public:
    T* Resolve(ServiceLocator& locator) override { return _made.emplace_back(detail::Make<Service>(locator)).get(); }

private:
    std::vector<std::unique_ptr<Service>> _made;
};

// How one type is resolved. Each choice replaces the one before, but what the earlier ones made lives as long as the
// binding does, since someone may hold it.
template <class T>
class BindInfo final : public Binding {
public:
    explicit BindInfo(ServiceLocator& locator) : _locator(locator) {}

    BindInfo& FromMethod(std::function<T*()> getter) {
        return Use(std::make_unique<MethodResolveStrategy<T>>(std::move(getter)));
    }
    BindInfo& FromInstance(T& instance) { return Use(std::make_unique<InstanceResolveStrategy<T>>(instance)); }

    template <class Service = T>
    BindInfo& AsTransient() {
        return Use(std::make_unique<TransientResolveStrategy<T, Service>>());
    }

    // Made at once unless lazyInitiate.
    template <class Service = T>
    BindInfo& AsSingleton(bool lazyInitiate = true) {
        Use(std::make_unique<SingletonResolveStrategy<T, Service>>());
        if (!lazyInitiate) Resolve();
        return *this;
    }

    T* Resolve() { return _strategies.empty() ? nullptr : _strategies.back()->Resolve(_locator); }

private:
    void ThrowPointer(bool resolve) override { throw resolve ? Resolve() : static_cast<T*>(nullptr); }

    BindInfo& Use(std::unique_ptr<IResolveStrategy<T>> strategy) {
        _strategies.push_back(std::move(strategy));
        return *this;
    }

    ServiceLocator& _locator;
    std::vector<std::unique_ptr<IResolveStrategy<T>>> _strategies; // The last one serves.
};

// The SDK's own wiring, apart from the game's container. A service that nobody bound is null: its module is off.
class ServiceLocator {
public:
    // Null, with a warning, when the type is bound already.
    template <class T>
    BindInfo<T>* Bind() {
        return static_cast<BindInfo<T>*>(Add(typeid(T), std::make_unique<BindInfo<T>>(*this)));
    }
    template <class T, class Service = T>
    void BindSingleton() {
        if (BindInfo<T>* binding = Bind<T>()) binding->template AsSingleton<Service>();
    }
    template <class T>
    void BindInstance(T& instance) {
        if (BindInfo<T>* binding = Bind<T>()) binding->FromInstance(instance);
    }

    template <class T>
    T* Resolve() const {
        Binding* binding = Find(typeid(T));
        return binding ? static_cast<BindInfo<T>*>(binding)->Resolve() : nullptr;
    }

    // Whatever is bound as a Base or as a type derived from it, in the order of binding.
    template <class Base>
    std::vector<Base*> ResolveMany() const {
        std::vector<Base*> found;
        // NOLINTNEXTLINE(modernize-loop-convert): by index, as making a service may bind another, which grows the list.
        for (std::size_t i = 0; i < _dependencies.size(); ++i) {
            Binding& binding = *_dependencies[i].second;
            if (!Catch<Base>(binding, false)) continue;
            if (Base* service = *Catch<Base>(binding, true)) found.push_back(service);
        }
        return found;
    }

    // One of each class.
    void AddInstaller(std::unique_ptr<IServiceInstaller> installer);
    // Those not installed yet: by priority, then in the order they were added.
    void ProcessInstallers();
    void Dispose() { _dependencies.clear(); }

private:
    struct InstallerInfo {
        std::unique_ptr<IServiceInstaller> Installer;
        bool IsInstalled = false;
    };

    template <class Base>
    static std::optional<Base*> Catch(Binding& binding, bool resolve) {
        try {
            binding.ThrowPointer(resolve);
        } catch (Base* service) {
            return service;
        } catch (const void*) {
            return std::nullopt; // a pointer to another type, which must not escape
        }
        return std::nullopt;
    }

    Binding* Add(const std::type_info& type, std::unique_ptr<Binding> binding);
    Binding* Find(const std::type_info& type) const;
    void Install(InstallerInfo& info);

    std::vector<std::pair<std::type_index, std::unique_ptr<Binding>>> _dependencies;
    std::deque<InstallerInfo> _serviceInstallers;
};

// The application's.
ServiceLocator& GetServiceLocator();

} // namespace dravelund::TollwickSDK
