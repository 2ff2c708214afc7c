#pragma once

#include "engine/base/ref.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Dependency injection. A service has one constructor, which takes what it needs by reference and keeps it so:
//
//     ShopService(IStorageService& storage, ShopData& data);
//     builder.Register<IShopService, ShopService>();
//
// A service is made when it is first asked for. When its scope ends, services go youngest first: Dispose() is
// called on those that have one, and the routines and subscriptions of those that are an Owner end.
namespace dravelund::engine {

class Container;

enum class ServiceLifetime {
    Singleton, // One for the scope that registers it.
    Scoped,    // One for each scope that asks.
    Transient  // A new one each time, kept until the asking scope ends.
};

// By pointer, so that a declaration of the type is enough.
template <class T>
std::type_index ServiceKey() {
    return typeid(std::remove_const_t<T>*);
}

class Registration {
public:
    // Hands this object to the constructor's parameter of type T, in place of a registered one.
    template <class T>
    Registration& WithParameter(T& object) {
        _parameters[ServiceKey<T>()] = const_cast<std::remove_const_t<T>*>(&object);
        return *this;
    }

private:
    friend class Container;
    friend class ContainerBuilder;

    struct Made {
        std::shared_ptr<void> Object; // Points at it as its registered type.
        std::function<void()> Initialize, Dispose;
        Owner* AsOwner = nullptr;
    };

    ServiceLifetime _lifetime = ServiceLifetime::Singleton;
    void* _instance = nullptr;
    std::function<Made(Container&, const Registration&)> _make;
    std::unordered_map<std::type_index, void*> _parameters;
};

class ContainerBuilder;

// The services of one scope, over those of its parent. It stays usable after Dispose, while someone holds it.
class Container : public Owner, public std::enable_shared_from_this<Container> {
public:
    ~Container() override;

    // Throws when T is not registered. Container itself always is.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(ServiceKey<T>(), nullptr));
    }
    template <class T>
    bool CanResolve() const {
        return Provider(ServiceKey<T>()) != nullptr;
    }

    // For components, which cannot keep references. The Refs hold for as long as this container.
    template <class... Ts>
    void Inject(Ref<Ts>&... services) {
        ((services = Ref<Ts>(&Resolve<Ts>(), GetLifetime())), ...);
    }

    // Makes each entry point and calls its Initialize.
    void StartEntryPoints();
    void Dispose();

private:
    friend class ContainerBuilder;

    // Turns into whatever reference a constructor asks for.
    template <class Service>
    struct Argument {
        Container& From;
        const Registration& For;

        template <class T>
            requires(!std::same_as<std::remove_const_t<T>, Service>)
        operator T&() const {
            return *static_cast<T*>(From.Resolve(ServiceKey<T>(), &For));
        }
    };

    template <class T, class... Arguments>
    std::shared_ptr<T> Construct(const Registration& registration) {
        static_assert(!std::is_abstract_v<T>, "The service leaves a virtual function unimplemented");
        static_assert(sizeof...(Arguments) < 40, "The service needs a public constructor that takes only references");
        if constexpr (std::is_constructible_v<T, Arguments...>)
            return std::make_shared<T>(Arguments{*this, registration}...);
        else if constexpr (sizeof...(Arguments) < 40)
            return Construct<T, Arguments..., Argument<T>>(registration);
    }

    Container() = default;
    const Container* Provider(std::type_index key) const;
    void* Resolve(std::type_index key, const Registration* asker);
    void* Make(std::type_index key, const Registration& registration);

    std::shared_ptr<Container> _parent;
    std::unordered_map<std::type_index, Registration> _registrations;
    std::vector<std::type_index> _entryPoints;
    std::unordered_map<std::type_index, std::size_t> _cached; // Into _made.
    std::vector<Registration::Made> _made;
    std::vector<std::type_index> _making;
    std::size_t _disposed = 0;
};

// Collects a scope's registrations. A later one replaces an earlier one of the same type.
class ContainerBuilder {
public:
    template <class Interface, class Service = Interface>
    Registration& Register(ServiceLifetime lifetime = ServiceLifetime::Singleton) {
        Registration& registration = Add(ServiceKey<Interface>());
        registration._lifetime = lifetime;
        registration._make = [](Container& container, const Registration& self) {
            return Wrap<Interface>(container.Construct<Service>(self));
        };
        return registration;
    }

    // For a service that needs more than references: `make` takes the container and returns a shared_ptr.
    template <class Interface, class Make>
    Registration& RegisterMadeBy(Make make) {
        Registration& registration = Add(ServiceKey<Interface>());
        registration._make = [make](Container& container, const Registration&) {
            return Wrap<Interface>(make(container));
        };
        return registration;
    }

    // An asset, a setting or a scene component: something that outlives the scope's services and is not disposed.
    template <class T>
    Registration& RegisterInstance(T& instance) {
        Registration& registration = Add(ServiceKey<T>());
        registration._instance = const_cast<std::remove_const_t<T>*>(&instance);
        return registration;
    }

    // Made as soon as the scene is awake, when its Initialize() is called.
    template <class T>
    Registration& RegisterEntryPoint() {
        _container->_entryPoints.push_back(ServiceKey<T>());
        return Register<T>();
    }

    void RegisterBuildCallback(std::function<void(Container&)> callback) { _callbacks.push_back(std::move(callback)); }

    // Once.
    std::shared_ptr<Container> Build(Container* parent = nullptr);

private:
    template <class Interface, class Service>
    static Registration::Made Wrap(std::shared_ptr<Service> shared) {
        Service* service = shared.get();
        Registration::Made made{std::shared_ptr<Interface>(std::move(shared))};
        if constexpr (requires {
                          { service->Initialize() } -> std::same_as<void>;
                      })
            made.Initialize = [service] { service->Initialize(); };
        if constexpr (requires { service->Dispose(); }) made.Dispose = [service] { service->Dispose(); };
        if constexpr (std::convertible_to<Service*, Owner*>) made.AsOwner = service;
        return made;
    }

    Registration& Add(std::type_index key) { return _container->_registrations[key] = Registration(); }

    std::shared_ptr<Container> _container{new Container()};
    std::vector<std::function<void(Container&)>> _callbacks;
};

} // namespace dravelund::engine
