/*
 * Binds the settings of a requested thought to named content fields.
 */
#include "meta/hero/thought_generation_config.h"

#include "engine/content/fields.h"

namespace dravelund {

void ThoughtGenerationConfig::Describe(Fields& fields) {
    fields("randomColor", _randomColor);
    fields("color", _color);
    fields("type", _type);
    fields("rarity", _rarity);
    // A config built by a constructor does not pass this bound; its multiplier is stored as given.
    fields("energyMlt", _energyMlt).Between(0, 1);
}

} // namespace dravelund
