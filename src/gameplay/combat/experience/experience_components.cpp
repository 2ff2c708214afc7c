/*
 * Prices one level, at least 1: 5 at level 1, 190 at level 10.
 */
#include "gameplay/combat/experience/experience_components.h"

#include "engine/base/math.h"

namespace dravelund {

int ExperienceForNextLevel(int level) {
    return std::max(ToInt(std::ldexp(10.0 * level - 5, level / 10)), 1);
}

} // namespace dravelund
