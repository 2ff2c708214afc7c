#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class IInstantiator;

// One-frame events of the scenario world, added straight onto a quest's entity by its handler.
struct StartQuestEvent {};
struct ActivateQuestEvent {};
struct CompleteQuestEvent {};

// Moves each quest through its start, its activation and its end: at the end it pays the rewards and the quest goes.
// What a quest makes comes from the run scene's instantiator.
class QuestModuleInjector : public EcsModuleInjector {
public:
    explicit QuestModuleInjector(const IInstantiator& instantiator) : _instantiator(instantiator) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const IInstantiator& _instantiator;
};

} // namespace dravelund
