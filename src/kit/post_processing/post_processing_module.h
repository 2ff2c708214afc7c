/*
 * Declares the injector that ties the vertigo events to their screen effect, and the registration
 * of the folder's component types.
 */
#pragma once

#include "core/ecs/module_injector.h"
#include "kit/post_processing/post_processing_events.h"

namespace dravelund {

class VertigoPostProcessingEffectController;

// Hands the game world's vertigo to the screen.
class PostProcessingModuleInjector : public EcsModuleInjector {
public:
    explicit PostProcessingModuleInjector(VertigoPostProcessingEffectController& vertigo) : _vertigo(vertigo) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    // A reference, so the controller must outlive this injector.
    VertigoPostProcessingEffectController& _vertigo;
};

void RegisterPostProcessingTypes();

} // namespace dravelund
