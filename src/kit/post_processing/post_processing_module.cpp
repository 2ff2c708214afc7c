/*
 * Carries vertigo events from the game world to the screen effect. Each system looks at its filter
 * when run and passes what it finds to the one vertigo controller; the injector adds both systems
 * and declares their events as one-frame.
 */
#include "kit/post_processing/post_processing_module.h"

#include "engine/base/random.h"
#include "kit/post_processing/passive_effects.h"
#include "kit/post_processing/post_processing_controller.h"
#include "kit/post_processing/screen_effects.h"

namespace dravelund {
namespace {

// Only the first event of a frame counts.
class HandleStartVertigoEffectEventSystem : public System {
public:
    explicit HandleStartVertigoEffectEventSystem(VertigoPostProcessingEffectController& vertigo) : _vertigo(vertigo) {}

    void Run() override {
        if (_events.IsEmpty()) return;
        const auto [entity, event] = _events.First();
        if (event.IsContinuous)
            _vertigo.StartContinuousEffect();
        else
            _vertigo.StartHitEffect(Random::Range(-1.f, 1.f));
    }

private:
    VertigoPostProcessingEffectController& _vertigo;
    Filter<StartVertigoEffectEvent> _events{World()};
};

// How many stop events arrived makes no difference, and neither does whether a vertigo was
// running: the recovery starts from whatever the material shows.
class HandleStopVertigoEffectEventSystem : public System {
public:
    explicit HandleStopVertigoEffectEventSystem(VertigoPostProcessingEffectController& vertigo) : _vertigo(vertigo) {}

    void Run() override {
        if (!_events.IsEmpty()) _vertigo.StopContinuousEffect();
    }

private:
    VertigoPostProcessingEffectController& _vertigo;
    Filter<StopVertigoEffectEvent> _events{World()};
};

} // namespace

void PostProcessingModuleInjector::InjectSystems(SystemList& systems) const {
    // The stop system is added after the start system, so where systems run in the order added, a
    // frame with both events ends in the recovery.
    systems.Add<HandleStartVertigoEffectEventSystem>(_vertigo).Add<HandleStopVertigoEffectEventSystem>(_vertigo);
}

void PostProcessingModuleInjector::InjectEvents(SystemList& systems) const {
    // The handlers only test for events and never remove them, so they rely on this: an event that
    // stayed would restart its routine at each run.
    systems.OneFrame<StartVertigoEffectEvent>().OneFrame<StopVertigoEffectEvent>();
}

// Covers the controller, the three passive effects and the four screen effects in one call.
void RegisterPostProcessingTypes() {
    Types::Add<PostProcessingController, ChromaticAberrationPostProcessingEffectController,
               MiragePostProcessingEffectController, FishEyePostProcessingEffectController,
               VertigoPostProcessingEffectController, BlackMatrixPostProcessingEffectController,
               BlackWhiteVfxController, RippleDimController>();
}

} // namespace dravelund
