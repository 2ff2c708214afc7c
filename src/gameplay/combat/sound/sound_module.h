#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class InGameAudioController;

// Lets an enemy bring its own music, and hand it back to the stage when it goes. After the game's statistics.
class SoundModuleInjector : public EcsModuleInjector {
public:
    explicit SoundModuleInjector(InGameAudioController& audio) : _audio(audio) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    InGameAudioController& _audio;
};

} // namespace dravelund
