/*
 * Pushes floating numbers apart each frame. Place gathers a box for each number that draws
 * something, then Part moves the younger of each close pair, until a pass moves nothing or the
 * passes run out. Both share _placed, whose particle pointers are gathered anew in every
 * LateUpdate and must not be kept beyond it.
 */
#include "presentation/numbers/number_spacing.h"

#include <algorithm>
#include <limits>
#include <span>

namespace dravelund {
namespace {

// Each pass parts what the one before pushed together; a crowd settles over a few frames.
constexpr int MostPasses = 4;

Rect BoxOf(std::span<const ParticleLook> looks) {
    // Starts inside out, so the first corner sets both ends. It needs at least one look, which
    // Place makes sure of.
    Vec2 min(std::numeric_limits<float>::max()), max(-min);
    for (const ParticleLook& look : looks) {
        const Quad quad = look.ToQuad();
        for (const Vec3& corner :
             {quad.Corner, quad.Corner + quad.Right, quad.Corner + quad.Up, quad.Corner + quad.Right + quad.Up}) {
            min = glm::min(min, Vec2(corner));
            max = glm::max(max, Vec2(corner));
        }
    }
    return Rect::Between(min, max);
}

bool WithinGap(const Rect& one, const Rect& other) {
    const Vec2 gap(NumberSpacing::Gap);
    return Rect::Between(one.Min() - gap, one.Max() + gap).Overlaps(other);
}

// The shortest way for `mover` to leave `still` a gap clear: along one axis, away from the other's middle, and up when
// they share it.
Vec2 WayOut(const Rect& mover, const Rect& still) {
    // A mover at x 1 to 3, y 0.5 to 1.5 over a still box at x 0 to 2, y 0 to 1 overlaps by 1.06
    // and 0.56, gap included. It goes up by 0.56, to begin at 1.06.
    const Vec2 overlap = glm::min(mover.Max(), still.Max()) - glm::max(mover.Min(), still.Min()) + NumberSpacing::Gap;
    const Vec2 away = mover.Center() - still.Center();
    if (overlap.y <= overlap.x) return {0, away.y < 0 ? -overlap.y : overlap.y};
    return {away.x < 0 ? -overlap.x : overlap.x, 0};
}

} // namespace

void NumberSpacing::LateUpdate() {
    Place();
    // Part does its work in the condition, so the body stays empty.
    for (int pass = 0; pass < MostPasses && Part(); ++pass) {
    }
}

void NumberSpacing::Place() {
    _placed.clear();
    for (const Ref<ParticleSystem>& system : _systems)
        for (Particle& number : system->Particles()) {
            _looks.clear();
            system->AddLooksOf(number, _looks);
            if (!_looks.empty()) _placed.push_back({system.Get(), &number, BoxOf(_looks)});
        }
}

bool NumberSpacing::Part() {
    std::ranges::sort(_placed, {}, [](const Placed& placed) { return placed.Box.X; });
    bool parted = false;
    // With the boxes sorted by left edge, the inner loop can stop at the first one that begins
    // beyond this box and the gap. Moves made here may upset that order, so each pass sorts again.
    for (std::size_t i = 0; i < _placed.size(); ++i)
        for (std::size_t j = i + 1; j < _placed.size() && _placed[j].Box.X < _placed[i].Box.Max().x + Gap; ++j) {
            if (!WithinGap(_placed[i].Box, _placed[j].Box)) continue;
            const bool laterIsYounger = _placed[j].Number->Age <= _placed[i].Number->Age;
            Placed& mover = laterIsYounger ? _placed[j] : _placed[i];
            const Placed& still = laterIsYounger ? _placed[i] : _placed[j];
            const Vec2 shift = WayOut(mover.Box, still.Box);
            // The stored box moves along with the particle, so later comparisons see its new
            // place.
            mover.Box.X += shift.x;
            mover.Box.Y += shift.y;
            // The shift is in world units, while Position is in the system's own space.
            const Vec3 place = mover.System->ToWorld(mover.Number->Position);
            mover.Number->Position = mover.System->FromWorld(place + Vec3(shift, 0));
            parted = true;
        }
    return parted;
}

} // namespace dravelund
