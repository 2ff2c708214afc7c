#pragma once

#include "cook/audio/recipe.h"
#include "cook/audio/samples.h"

namespace dravelund::cook {

// The recipe's layers mixed in mono, dry and not yet levelled. The same recipe always gives the same samples.
Samples Synthesise(const Recipe& recipe);

} // namespace dravelund::cook
