#pragma once

#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

namespace dravelund {

class ChromaticAberrationPostProcessingEffectController;
class RunWorlds;

// What a disease works on beside its hero, from the system that applies it. The scene may lack the colour split.
struct DiseaseRun {
    const RunWorlds& Worlds;
    ChromaticAberrationPostProcessingEffectController* Aberration = nullptr;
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
