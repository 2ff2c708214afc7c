#pragma once

#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

namespace dravelund {

struct HeroGiftRun;

// What a slotted thought does to a run.
class BaseMindModifier : public Asset {
public:
    void Describe(Fields& fields) override;
    virtual void Apply(Entity hero, const HeroGiftRun& gifts) = 0;

    std::string Id; // The save knows it by this.
};

} // namespace dravelund
