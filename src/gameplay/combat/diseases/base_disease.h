#pragma once

#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

namespace dravelund {

namespace engine {
class Owner;
}
class ChromaticAberrationPostProcessingEffectController;
class RunWorlds;
class VignetteController;

// What a disease works on beside its hero, from the system that applies it, whose routines end with the stage. The
// scene may lack the colour split and the interface's veil over the field's edges.
struct DiseaseRun {
    const RunWorlds& Worlds;
    Owner& Routines;
    ChromaticAberrationPostProcessingEffectController* Aberration = nullptr;
    VignetteController* BlackVignette = nullptr;
};

// An affliction that a hero carries from run to run.
class BaseDisease : public Asset {
public:
    void Describe(Fields& fields) override;
    // Once for each hero entity, and never taken back.
    virtual void Apply(Entity hero, const DiseaseRun& run) = 0;

    // The save knows it by this.
    const std::string& DiseaseId() const { return _diseaseId; }

private:
    std::string _diseaseId;
};

// Does nothing to the run.
class MadnessDisease : public BaseDisease {
public:
    void Apply(Entity, const DiseaseRun&) override {}
};

} // namespace dravelund
