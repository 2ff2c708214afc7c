#pragma once

#include "engine/base/math.h"

// On the hero: an enemy died there. Whether anything explodes depends on the abilities that the hero has.
namespace dravelund {

struct FieryExplosionEvent {
    Vec2 Position;
};

struct FrostyExplosionEvent {
    Vec2 Position;
};

} // namespace dravelund
