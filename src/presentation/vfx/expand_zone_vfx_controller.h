#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}

// The ripple of the hero's push zone: a ring, one unit across and on a child, that spreads and then fades.
// TODO: bend the ground under it, once effects can capture the screen.
class ExpandZoneVfxController : public Component {
public:
    void Describe(Fields& fields) override;

    // The diameter that it ends at.
    void Initialize(float size);
    // In seconds of the run.
    void Expand(float duration);
    void SetLength(float length);
    void SetAlpha(float alpha);

private:
    Routine Spread(float duration);

    Ref<SpriteRenderer> _renderer;
};

} // namespace dravelund
