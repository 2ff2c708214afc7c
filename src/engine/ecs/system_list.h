#pragma once

#include "engine/base/ref.h"
#include "engine/ecs/system.h"

#include <memory>
#include <optional>
#include <vector>

namespace dravelund::engine {

// What becomes of a one-frame component when a system before its remover throws.
enum class AfterFailure { Remove, Keep };

// The systems of one world in the order they run. Build it, `Init` it, `Run` it once a frame.
// An error in a hook is logged and never leaves the list.
class SystemList {
public:
    explicit SystemList(EcsWorld& world);
    SystemList(const SystemList&) = delete;
    SystemList& operator=(const SystemList&) = delete;
    ~SystemList();

    EcsWorld& World() const;

    // The list made last for a live world, while it lasts; null otherwise. What the world's entities do outside a
    // system (an ability that a callback fires) takes what this offers, as its systems do.
    static const SystemList* Of(const EcsWorld& world);

    template <std::derived_from<System> T, class... Args>
    SystemList& Add(Args&&... args) {
        return Adopt(new T(static_cast<Args&&>(args)...));
    }

    // For a system that was built elsewhere, such as by the container.
    SystemList& Add(std::shared_ptr<System> system);

    // Removes T from every entity at this point of each update.
    template <class T>
    SystemList& OneFrame(AfterFailure afterFailure = AfterFailure::Remove) {
        return AddRemover(FilterTermOf<T>, afterFailure);
    }

    // Offers an object to the systems' `Injected<T>()`. Unless it is an `Owner`, it must outlive the list.
    template <class T>
    SystemList& Inject(T& object) {
        _injected.push_back({&typeid(T), &object, std::is_const_v<T>});
        if constexpr (std::derived_from<T, Owner>) _injected.back().Life = object.GetLifetime();
        return *this;
    }

    // Null when no T was injected, or it is gone. Throws when it was injected as const and T is not.
    template <class T>
    T* TryInjected() const {
        return static_cast<T*>(FindInjected(typeid(T), std::is_const_v<T>, false));
    }

    void Init();

    // When a system throws, the systems after it are skipped for this update, but one-frame components are still
    // removed, so that no event is handled twice.
    void Run();

    // Runs the closing hooks, last system first, and lets go of the systems. The destructor does it at the latest.
    void Destroy();

private:
    friend class System;

    enum class State { Building, Ready, Running, Destroyed };

    struct Step;
    struct Injection {
        const std::type_info* Type;
        const void* Object;
        bool IsConst;
        std::optional<Lifetime> Life;
    };

    SystemList& Adopt(System* system);
    SystemList& AddRemover(const FilterTerm& term, AfterFailure afterFailure);
    void* FindInjected(const std::type_info& type, bool asConst, bool required) const;
    void Expect(State state, const char* otherwise) const;
    static void RemoveFromAll(FilterRows& holders);

    Ref<EcsWorld> _world;
    State _state = State::Building;
    std::vector<Step> _steps;
    std::vector<Injection> _injected;
};

} // namespace dravelund::engine
