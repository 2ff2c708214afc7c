#include "kit/numbers/number_spacing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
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

// The oldest stand still; each younger one finds room among those before it. The order is found on small records of
// the ages, and only then are the numbers themselves put in it.
void NumberSpacing::Place() {
    const auto older = [](const Rank& one, const Rank& other) {
        return std::pair(-one.Age, one.Found) < std::pair(-other.Age, other.Found);
    };
    _found.clear();
    _ranks.clear();
    for (const Ref<ParticleSystem>& system : _systems) {
        const auto first = static_cast<std::ptrdiff_t>(_ranks.size());
        for (Particle& number : system->Particles())
            if (const std::optional<Rect> box = system->BoundsOf(number)) {
                _ranks.push_back({number.Age, static_cast<std::uint32_t>(_found.size())});
                _found.push_back({system.Get(), &number, *box});
            }
        // A system's particles come oldest first, so the order by age is a merge of theirs.
        const auto run = _ranks.begin() + first;
        if (!std::is_sorted(run, _ranks.end(), older)) std::sort(run, _ranks.end(), older);
        if (first == 0 || run == _ranks.end() || older(*(run - 1), *run)) continue;
        _merged.clear();
        std::merge(_ranks.begin(), run, run, _ranks.end(), std::back_inserter(_merged), older);
        std::swap(_ranks, _merged);
    }
    _placed.clear();
    for (const Rank& rank : _ranks)
        _placed.push_back(_found[rank.Found]);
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
    Vec2 min(std::numeric_limits<float>::max()), max(-min);
    for (const Placed& placed : _placed) {
        min = glm::min(min, placed.Box.Min());
        max = glm::max(max, placed.Box.Max());
    }
    _gridOrigin = min;
    // No cell much smaller than a number, so that one covers few cells.
    _cellsPerUnit = std::min(GridSide / std::max(max.x - min.x, max.y - min.y), MostCellsPerUnit);
    // A box that is no number puts everything in one cell.
    if (!std::isfinite(_cellsPerUnit) || !std::isfinite(min.x) || !std::isfinite(min.y)) _cellsPerUnit = 0;
    const auto cellsAlong = [this](float length) { return std::clamp(ToInt(length * _cellsPerUnit) + 1, 1, GridSide); };
    _columns = cellsAlong(max.x - min.x);
    _rows = cellsAlong(max.y - min.y);
    _standingIn.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), 0);
    _standing.resize(_standingIn.size() * CellRoom);
    _spilled.clear();
}

void NumberSpacing::Stand(std::size_t index) {
    const auto [first, last] = CellsOf(_placed[index].Box);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) {
            const std::size_t cell = CellIndex(column, row);
            if (const std::uint32_t count = _standingIn[cell]++; count < CellRoom)
                _standing[(cell * CellRoom) + count] = static_cast<std::uint32_t>(index);
            else
                _spilled.push_back({cell, static_cast<std::uint32_t>(index)});
        }
}

// Only those in the cells that the box and a gap about it cover can be in its way.
const NumberSpacing::Placed* NumberSpacing::FirstInTheWay(const Rect& box) const {
    const Rect reach = Reach(box);
    const float left = reach.X, right = reach.X + reach.Width, bottom = reach.Y, top = reach.Y + reach.Height;
    auto oldest = static_cast<std::uint32_t>(_placed.size());
    // As Rect::Overlaps, without a branch for each edge.
    const auto keepIfInTheWay = [&](std::uint32_t index) {
        const Rect& other = _placed[index].Box;
        const bool meets =
            (other.X + other.Width > left) & (other.X < right) & (other.Y + other.Height > bottom) & (other.Y < top);
        oldest = meets ? std::min(oldest, index) : oldest;
    };
    const auto [first, last] = CellsOf(reach);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) {
            const std::size_t cell = CellIndex(column, row);
            const std::uint32_t count = _standingIn[cell];
            for (const std::uint32_t index :
                 std::span(_standing).subspan(cell * CellRoom, std::min<std::size_t>(count, CellRoom)))
                keepIfInTheWay(index);
            if (count > CellRoom)
                for (const Spilled& spilled : _spilled)
                    if (spilled.Cell == cell) keepIfInTheWay(spilled.Index);
        }
    return oldest < _placed.size() ? &_placed[oldest] : nullptr;
}

} // namespace dravelund
