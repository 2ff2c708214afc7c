#pragma once

#include "engine/base/namespaces.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace dravelund {

// A state derives from this, and from either or both of the hooks below.
class IState {
public:
    virtual ~IState() = default;
};

class IStateEnter {
public:
    virtual ~IStateEnter() = default;
    // It may enter another state.
    virtual void OnStateEnter() = 0;
};

class IStateExit {
public:
    virtual ~IStateExit() = default;
    virtual void OnStateExit() = 0;
};

// States are known by their own class, never by a base of it.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    // Throws for a second state of one class.
    virtual void AddState(std::shared_ptr<IState> state) = 0;

    // Exits the active state, even if it is the same one, and then throws if there is no T.
    template <std::derived_from<IState> T>
    void Enter() {
        EnterState(typeid(T));
    }

protected:
    virtual void EnterState(const std::type_info& type) = 0;
};

class BaseStateMachine : public IStateMachine {
public:
    void AddState(std::shared_ptr<IState> state) override;
    // Null until a state has been entered.
    IState* ActiveState() const { return _activeState; }

protected:
    void EnterState(const std::type_info& type) override;

private:
    // Exits the active state and makes the state of that class the active one, without entering it.
    IState& ChangeState(const std::type_info& type);
    IState& GetState(const std::type_info& type) const;

    std::unordered_map<std::type_index, std::shared_ptr<IState>> _states;
    IState* _activeState = nullptr;
};

} // namespace dravelund
