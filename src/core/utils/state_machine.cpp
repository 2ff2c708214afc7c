/*
 * Keeps one state per class, keyed by the object's runtime type. Entering runs the old state's
 * exit hook, looks up the new state, makes it active and then runs its enter hook.
 */
#include "core/utils/state_machine.h"

#include "engine/base/error.h"

namespace dravelund {

void BaseStateMachine::AddState(std::shared_ptr<IState> state) {
    const IState* object = state.get();
    if (!object) throw Error("There is no state to add");
    // When the class is already there try_emplace leaves `state` unmoved, so `object` is still
    // alive for the message.
    if (!_states.try_emplace(typeid(*object), std::move(state)).second)
        throw Error("The state {0} has already been added", TypeName(typeid(*object)));
}

void BaseStateMachine::EnterState(const std::type_info& type) {
    // The state is already active when its hook runs, so a hook that enters another state exits
    // this one properly, and that change finishes before this call returns.
    if (auto* entering = dynamic_cast<IStateEnter*>(&ChangeState(type))) entering->OnStateEnter();
}

IState& BaseStateMachine::ChangeState(const std::type_info& type) {
    // The cast of a null pointer gives null, so the first entry has nothing to exit.
    if (auto* leaving = dynamic_cast<IStateExit*>(_activeState)) leaving->OnStateExit();
    _activeState = &GetState(type);
    return *_activeState;
}

IState& BaseStateMachine::GetState(const std::type_info& type) const {
    const auto found = _states.find(type);
    if (found == _states.end()) throw Error("There is no state {0}", TypeName(type));
    return *found->second;
}

} // namespace dravelund
