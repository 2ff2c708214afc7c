#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <vector>

namespace dravelund {

// Keeps the floating numbers from running into one another: once they have moved in a frame, a number whose drawn box
// meets an older one's steps aside, so that a number already being read stays where it is.
class NumberSpacing : public Component {
public:
    // The gap left between two numbers, in world units: side by side, about a glyph's width, so that they never read
    // as one longer number.
    static constexpr Vec2 Gap{0.28f, 0.06f};

    void Keep(std::vector<Ref<ParticleSystem>> systems) { _systems = std::move(systems); }

private:
    struct Placed {
        ParticleSystem* System;
        Particle* Number;
        Rect Box;
    };
    // Where a number comes in the order by age: among those of one age, the earlier found is the older.
    struct Rank {
        float Age;
        std::uint32_t Found;
    };
    // A settled number, in a cell past its room.
    struct Spilled {
        std::size_t Cell;
        std::uint32_t Index;
    };

    // The cells of a grid laid over a frame's numbers, at most this many a side.
    static constexpr int GridSide = 16;
    static constexpr float MostCellsPerUnit = 2;
    // A cell keeps this many numbers in its own row of the grid's array; those past them spill into a list.
    static constexpr std::size_t CellRoom = 12;

    void LateUpdate() override;
    void Place();
    void LayGrid();
    void Settle(std::size_t index);
    void Stand(std::size_t index);
    // The oldest of those settled that the box comes within a gap of, or none.
    const Placed* FirstInTheWay(const Rect& box) const;
    // The first and last cells that a box covers, as column and row; what lies past the grid counts in its edge cells.
    [[gnu::always_inline]] std::pair<Vec2i, Vec2i> CellsOf(const Rect& box) const {
        return {CellOf(box.Min()), CellOf(box.Max())};
    }
    // Clamped to the grid, a place's whole part is its floor.
    Vec2i CellOf(Vec2 point) const {
        const Vec2 place = (point - _gridOrigin) * _cellsPerUnit;
        return {std::clamp(ToInt(place.x), 0, _columns - 1), std::clamp(ToInt(place.y), 0, _rows - 1)};
    }
    std::size_t CellIndex(int column, int row) const {
        return (static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns)) + static_cast<std::size_t>(column);
    }

    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Placed> _found; // In the order found, system by system.
    std::vector<Rank> _ranks, _merged;
    std::vector<Placed> _placed; // Oldest first.
    // Those settled so far, as their places in the order by age, by the cells that their boxes cover, so that one that
    // settles looks only at those near it. A settled number's box no longer moves this frame.
    std::vector<std::uint32_t> _standing;
    std::vector<std::uint32_t> _standingIn; // How many in each cell.
    std::vector<Spilled> _spilled;
    Vec2 _gridOrigin{};
    float _cellsPerUnit = 0;
    int _columns = 1, _rows = 1;
};

} // namespace dravelund
