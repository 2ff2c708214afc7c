#pragma once

#include "services/monetisation/sdk/core/logger.h"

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

// How one type is resolved. Each choice replaces the one before; what the binding has made lives as long as it does.
template <class T>
class BindInfo final : public Binding {
public:
    explicit BindInfo(ServiceLocator& locator) : _locator(locator) {}

    BindInfo& FromMethod(std::function<T*()> getter) {
        _strategy = std::move(getter);
        return *this;
    }
    BindInfo& FromInstance(T& instance) {
        return FromMethod([&instance] { return &instance; });
    }

    template <class Service = T>
    BindInfo& AsTransient() {
        return FromMethod([this] { return Make<Service>(); });
    }

    template <class Service = T>
    BindInfo& AsSingleton(bool lazyInitiate = true) {
        FromMethod([this, made = static_cast<T*>(nullptr)]() mutable { return made ? made : made = Make<Service>(); });
        if (!lazyInitiate) Resolve();
        return *this;
    }

    T* Resolve() { return _strategy ? _strategy() : nullptr; }

private:
    void ThrowPointer(bool resolve) override { throw resolve ? Resolve() : static_cast<T*>(nullptr); }

    template <class Service>
    T* Make() {
        const auto service = std::make_shared<Service>();
        if constexpr (std::derived_from<Service, IResolvable>) service->ResolveDependencies(_locator);
        return _made.emplace_back(service).get();
    }

    ServiceLocator& _locator;
    std::function<T*()> _strategy;
    std::vector<std::shared_ptr<T>> _made;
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
            // It is of another type.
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
