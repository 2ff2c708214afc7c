/*
 * Keeps the field rectangle and its event together in per-application state. Moving changes only
 * the centre and turning only the size, both in the rectangle that `WorldRect` hands out by
 * reference.
 */
#include "core/ecs/world_space.h"

#include "engine/base/per_application.h"

namespace dravelund {
namespace {

constexpr float ShortSide = WorldSpace::CELL_SIZE;
constexpr float LongSide = WorldSpace::CELL_SIZE * WorldSpace::MULT;

struct Field {
    Rect _worldRect{0, 0, LongSide, ShortSide};
    Event<> Rescaled;
};

// Stores the rectangle before raising the event, so listeners that ask for `WorldRect` get the new
// one: 37.17 by 21 turned upright is 21 by 37.17.
void Rescale(Vec2 size) {
    Field& field = PerApplication<Field>();
    field._worldRect = Rect::Around(field._worldRect.Center(), size);
    field.Rescaled.Raise();
}

} // namespace

const Rect& WorldSpace::WorldRect() {
    return PerApplication<Field>()._worldRect;
}

Event<>& WorldSpace::WorldRescaledEvent() {
    return PerApplication<Field>().Rescaled;
}

void WorldSpace::SetWorldCenter(Vec2 center) {
    Rect& bounds = PerApplication<Field>()._worldRect;
    bounds = Rect::Around(center, bounds.Size());
}

void WorldSpace::RescaleHorizontal() {
    Rescale({LongSide, ShortSide});
}

void WorldSpace::RescaleVertical() {
    Rescale({ShortSide, LongSide});
}

} // namespace dravelund
