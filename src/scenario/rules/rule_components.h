#pragma once

#include "app/localisation/localization_key.h"

// What the rules leave in the worlds for the systems of other modules.
namespace dravelund {

// In the game world: the hero's death offers no revive, and rolls the credits.
struct DeathToCreditsComponent {
    LocalizationKey Phrase;
};

} // namespace dravelund
