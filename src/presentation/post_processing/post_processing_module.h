#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class VertigoPostProcessingEffectController;

// Of the game world: the hero was struck by vertigo, or stands in it while `IsContinuous`.
struct StartVertigoEffectEvent {
    bool IsContinuous = false;
};

// Of the game world: the hero has left the vertigo.
struct StopVertigoEffectEvent {};

// Hands the game world's vertigo to the screen.
class PostProcessingModuleInjector : public EcsModuleInjector {
public:
    explicit PostProcessingModuleInjector(VertigoPostProcessingEffectController& vertigo) : _vertigo(vertigo) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    VertigoPostProcessingEffectController& _vertigo;
};

void RegisterPostProcessingTypes();

} // namespace dravelund
