#include "kit/numbers/number_spacing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace dravelund {
namespace {

// A number in the thick of a crowd steps past this many others at most in a frame; it goes on in the next.
constexpr int MostSteps = 32;

// The box and a gap about it.
Rect Reach(const Rect& box) {
    return Rect::Between(box.Min() - NumberSpacing::Gap, box.Max() + NumberSpacing::Gap);
}

// The shortest way for `mover` to leave `still` a gap clear: along one axis, away from the other's middle, and up when
// they share it.
Vec2 ShortestWayOut(const Rect& mover, const Rect& still) {
    const Vec2 overlap = glm::min(mover.Max(), still.Max()) - glm::max(mover.Min(), still.Min()) + NumberSpacing::Gap;
    const Vec2 away = mover.Center() - still.Center();
    if (overlap.y <= overlap.x) return {0, away.y < 0 ? -overlap.y : overlap.y};
    return {away.x < 0 ? -overlap.x : overlap.x, 0};
}

// How far `mover` must go along `heading`, one axis and one way, to leave `still` a gap clear.
Vec2 WayOutAlong(Vec2 heading, const Rect& mover, const Rect& still) {
    const Vec2 forwards = still.Max() + NumberSpacing::Gap - mover.Min();
    const Vec2 backwards = still.Min() - NumberSpacing::Gap - mover.Max();
    return {heading.x > 0   ? forwards.x
            : heading.x < 0 ? backwards.x
                            : 0,
            heading.y > 0   ? forwards.y
            : heading.y < 0 ? backwards.y
                            : 0};
}

} // namespace

void NumberSpacing::LateUpdate() {
    Place();
    if (_placed.size() < 2) return;
    LayGrid();
    for (std::size_t index = 0; index < _placed.size(); ++index) {
        Settle(index);
        Stand(index);
    }
}

// The oldest stand still; each younger one finds room among those before it.
void NumberSpacing::Place() {
    const auto older = [](const Placed& one, const Placed& other) {
        return std::pair(-one.Number->Age, one.Seen) < std::pair(-other.Number->Age, other.Seen);
    };
    _placed.clear();
    for (const Ref<ParticleSystem>& system : _systems) {
        const auto first = static_cast<std::ptrdiff_t>(_placed.size());
        for (Particle& number : system->Particles())
            if (const std::optional<Rect> box = system->BoundsOf(number))
                _placed.push_back({system.Get(), &number, *box, _placed.size()});
        // A system's particles come oldest first, so the order by age is a merge of theirs.
        const auto run = _placed.begin() + first;
        if (!std::is_sorted(run, _placed.end(), older)) std::sort(run, _placed.end(), older);
        if (first == 0 || run == _placed.end() || older(*(run - 1), *run)) continue;
        _merged.clear();
        std::merge(_placed.begin(), run, run, _placed.end(), std::back_inserter(_merged), older);
        std::swap(_placed, _merged);
    }
}

void NumberSpacing::Settle(std::size_t index) {
    Placed& number = _placed[index];
    // Once it has stepped one way it keeps going that way, past one number after another, so it never comes back.
    Vec2 heading{};
    for (int step = 0; step < MostSteps; ++step) {
        const Placed* blocking = FirstInTheWay(number.Box);
        if (!blocking) return;
        if (heading == Vec2()) heading = glm::sign(ShortestWayOut(number.Box, blocking->Box));
        const Vec2 shift = WayOutAlong(heading, number.Box, blocking->Box);
        number.Box.X += shift.x;
        number.Box.Y += shift.y;
        const Vec3 place = number.System->ToWorld(number.Number->Position);
        number.Number->Position = number.System->FromWorld(place + Vec3(shift, 0));
    }
}

void NumberSpacing::LayGrid() {
    for (std::vector<Standing>& cell : _cells)
        cell.clear();
    _cells.resize(GridSide * GridSide);
    if (_placed.empty()) return;
    Vec2 min(std::numeric_limits<float>::max()), max(-min);
    for (const Placed& placed : _placed) {
        min = glm::min(min, placed.Box.Min());
        max = glm::max(max, placed.Box.Max());
    }
    _gridOrigin = min;
    // No cell much smaller than a number, so that one covers few cells.
    _cellsPerUnit = std::min(GridSide / std::max(max.x - min.x, max.y - min.y), 2.f);
    // A box that is no number puts everything in one cell.
    if (!std::isfinite(_cellsPerUnit) || !std::isfinite(min.x) || !std::isfinite(min.y)) _cellsPerUnit = 0;
}

std::pair<Vec2i, Vec2i> NumberSpacing::CellsOf(const Rect& box) const {
    // Clamped to the grid, a place's whole part is its floor.
    const auto cell = [this](Vec2 point) {
        const Vec2 place = (point - _gridOrigin) * _cellsPerUnit;
        return Vec2i(std::clamp(ToInt(place.x), 0, GridSide - 1), std::clamp(ToInt(place.y), 0, GridSide - 1));
    };
    return {cell(box.Min()), cell(box.Max())};
}

void NumberSpacing::Stand(std::size_t index) {
    const Rect& box = _placed[index].Box;
    const auto [first, last] = CellsOf(box);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            _cells[CellIndex(column, row)].push_back({box, index});
}

// Only those in the cells that the box and a gap about it cover can be in its way, and in each cell the first in the
// way is the oldest there.
const NumberSpacing::Placed* NumberSpacing::FirstInTheWay(const Rect& box) const {
    const Rect reach = Reach(box);
    const auto [first, last] = CellsOf(reach);
    std::size_t oldest = _placed.size();
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            for (const Standing& other : _cells[CellIndex(column, row)]) {
                if (other.Index >= oldest) break;
                if (reach.Overlaps(other.Box)) {
                    oldest = other.Index;
                    break;
                }
            }
    return oldest < _placed.size() ? &_placed[oldest] : nullptr;
}

} // namespace dravelund
