#pragma once

#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

namespace dravelund {

// An affliction that a hero carries from run to run.
class BaseDisease : public Asset {
public:
    void Describe(Fields& fields) override;
    // Once for each hero entity, and never taken back.
    virtual void Apply(Entity hero) = 0;

    std::string DiseaseId; // The save knows it by this.
};

// Does nothing to the run.
class MadnessDisease : public BaseDisease {
public:
    void Apply(Entity) override {}
};

} // namespace dravelund
