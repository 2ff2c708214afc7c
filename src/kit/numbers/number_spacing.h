#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/component.h"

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
        std::size_t Seen; // Among those of one age, the earlier emitted is the older.
    };

    // The cells of a grid laid over a frame's numbers, at most this many a side.
    static constexpr int GridSide = 16;

    void LateUpdate() override;
    void Place();
    void LayGrid();
    void Settle(std::size_t index);
    void Stand(std::size_t index);
    // The oldest of those settled that the box comes within a gap of, or none.
    const Placed* FirstInTheWay(const Rect& box) const;
    // The first and last cells that a box covers, as column and row; what lies past the grid counts in its edge cells.
    std::pair<Vec2i, Vec2i> CellsOf(const Rect& box) const;
    static std::size_t CellIndex(int column, int row) {
        return (static_cast<std::size_t>(row) * GridSide) + static_cast<std::size_t>(column);
    }

    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Placed> _placed;
    std::vector<Placed> _merged; // Where those of one more system are merged in.
    // A settled number's box, which no longer moves this frame.
    struct Standing {
        Rect Box;
        std::size_t Index;
    };
    // Those settled so far, by the cells that their boxes cover, so that one that settles looks only at those near it.
    // Each cell holds them oldest first.
    std::vector<std::vector<Standing>> _cells;
    Vec2 _gridOrigin{};
    float _cellsPerUnit = 0;
};

} // namespace dravelund
