#pragma once

#include "meta/hero/base_mind_modifier.h"

namespace dravelund {

class BaseStatModifierData;

class StatMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity hero) override;

    AssetRef<BaseStatModifierData> StatModifierData;
};

// Every book gives one thought more. It does nothing in a run.
class PolymathMindModifier : public BaseMindModifier {
public:
    void Apply(Entity) override {}
};

// Thoughts give this share more experience when a run is settled. It does nothing in the run itself.
class ExtraAmbitionExperienceMindModifier : public BaseMindModifier {
public:
    void Describe(Fields& fields) override;
    void Apply(Entity) override {}

    float Amount = 0.15f;
};

} // namespace dravelund
