#pragma once

#include "engine/base/owner.h"
#include "engine/ecs/filter.h"

#include <typeinfo>
#include <vector>

namespace dravelund::engine {

class SystemList;

// A system's way to its world, which it only gets when it is added to a list. Filters can be made from it before that.
// It converts to the world itself.
class SystemWorld {
public:
    SystemWorld() = default;
    SystemWorld(const SystemWorld&) = delete;
    SystemWorld& operator=(const SystemWorld&) = delete;

    operator EcsWorld&() const;
    Entity NewEntity() const;

private:
    friend class FilterBase;
    friend class System;
    friend class SystemList;

    void Join(SystemList& list);
    SystemList& List() const;

    SystemList* _list = nullptr;
    bool _hasJoined = false;
    std::vector<FilterBase*> _waitingFilters;
};

// One step of a world's update. Override the hooks you need and declare filters as fields:
//
//     Filter<HealthComponent, Without<DeadTag>> _actors{World()};
//
// The constructor is too early to use the world, the filters or injected objects: `Init` is the place for that.
// Subscriptions and routines that name the system as their owner end when its list is destroyed.
class System : public Owner {
public:
    ~System() override;

    // Every system's `PreInit` runs before the first `Init`, and every `Destroy` before the first `PostDestroy`.
    virtual void PreInit() {}
    virtual void Init() {}
    virtual void Run() {}
    virtual void Destroy() {}
    virtual void PostDestroy() {}

protected:
    SystemWorld& World() { return _world; }

    // The object that was injected into the list as a T. Throws when there is none.
    template <class T>
    T& Injected() const {
        return *static_cast<T*>(FindInjected(typeid(T), std::is_const_v<T>, true));
    }

    // For what a world can do without: null when none was injected, or it is gone.
    template <class T>
    T* TryInjected() const {
        return static_cast<T*>(FindInjected(typeid(T), std::is_const_v<T>, false));
    }

private:
    friend class SystemList;

    void Leave();
    void* FindInjected(const std::type_info& type, bool asConst, bool required) const;

    SystemWorld _world;
};

} // namespace dravelund::engine
