#include "meta/hero/thought_generation_config.h"

#include "engine/content/fields.h"

namespace dravelund {

void ThoughtGenerationConfig::Describe(Fields& fields) {
    fields("color", Color);
    fields("type", Type);
    fields("rarity", Rarity);
    fields("energyMlt", EnergyMlt).Between(0, 1);
    fields("randomColor", RandomColor);
}

} // namespace dravelund
