#pragma once

#include "core/ecs/world_space.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/ecs/system.h"

namespace dravelund {

// One cell of a map. Each value counts only in the frame of its own stamp.
struct HeatMapValue {
    float GetHeat(int frameHash) const { return HeatFrameHash == frameHash ? Heat : 0; }
    float GetHeat(int frameHash, int frameOffset) const { return GetHeat(frameHash + frameOffset); }
    // A force is a hint for the engine frame that wrote it, whatever the map's own stamp.
    Vec3 GetForce() const { return ForceHeatHash == Time::FrameCount() ? Force : Vec3(); }

    float Heat = 0;
    Vec3 Force;
    int HeatFrameHash = 0;
    int ForceHeatHash = 0;
};

// A grid of occupancy over the field, which moves with it. Nothing is ever cleared: each write is stamped with the
// frame, and a read counts only what bears the present stamp. Outside the grid reads give zero and writes do nothing.
class BaseHeatMapSystem : public System {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    float CellSize() const { return _cellSize; }

    // Rounds toward zero, so the first row and column reach one cell beyond the field. Inline: every walker asks it.
    Vec2i WorldToGrid(Vec2 position) const {
        // Far enough from the ends of int for callers to step to a neighbour.
        constexpr int Limit = 1 << 28;
        const Vec2 cell = (position - Vec2(_xOffset(), _yOffset())) / _cellSize;
        return {Clamp(ToInt(cell.x), -Limit, Limit), Clamp(ToInt(cell.y), -Limit, Limit)};
    }
    // The centre of the cell. It is inline, as are the force's below: a call passes and returns its vectors through
    // memory, where the reading back waits on the writing.
    Vec2 GridToWorld(Vec2i cell) const { return _cellSize * Vec2(cell) + _cellSizeHalf + Vec2(_xOffset(), _yOffset()); }
    int GridToIndex(Vec2i cell) const { return cell.x + cell.y * _width; }
    bool AreCoordinatesValid(Vec2i cell) const {
        return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height;
    }

    // A negative offset reads what an earlier frame left.
    float HeatAt(Vec2i cell, int frameOffset = 0) const {
        return StampedHeatAt(cell, FrameHashFunction() + frameOffset);
    }
    void SetHeatAt(Vec2i cell, float value) {
        if (!AreCoordinatesValid(cell)) return;
        HeatMapValue& stored = _map[GridToIndex(cell)];
        stored.Heat = value;
        stored.HeatFrameHash = FrameHashFunction();
    }
    void IncreaseHeatAt(Vec2i cell, float value) { IncreaseHeatAt(cell, value, FrameHashFunction()); }

    // A hint for whoever comes to the cell in this frame: a velocity, and in z a number of the writer's choosing.
    Vec3 ForceAt(Vec2i cell) const { return AreCoordinatesValid(cell) ? _map[GridToIndex(cell)].GetForce() : Vec3(); }
    void SetForceAt(Vec2i cell, Vec3 force) { SetForceAt(cell, force, FrameHashFunction()); }

    // Sets the heat to 1 in the position's cell and in so many cells to each side.
    void AddEntityToHeatMap(Vec2 position, int width, int height) {
        AddEntityToHeatMap(position, width, height, FrameHashFunction());
    }

    // The same with the stamp given, for a walker that reads and writes many cells in one go and asks it once.
    float StampedHeatAt(Vec2i cell, int stamp) const {
        return AreCoordinatesValid(cell) ? _map[GridToIndex(cell)].GetHeat(stamp) : 0;
    }
    void IncreaseHeatAt(Vec2i cell, float value, int stamp) {
        if (!AreCoordinatesValid(cell)) return;
        HeatMapValue& stored = _map[GridToIndex(cell)];
        stored.Heat = stored.GetHeat(stamp) + value;
        stored.HeatFrameHash = stamp;
    }
    void SetForceAt(Vec2i cell, Vec3 force, int stamp) {
        if (!AreCoordinatesValid(cell)) return;
        HeatMapValue& stored = _map[GridToIndex(cell)];
        stored.Force = force;
        stored.ForceHeatHash = stamp;
    }
    void AddEntityToHeatMap(Vec2 position, int width, int height, int stamp);

    // The present stamp: the frame count of the run clock, unless the map keeps its own.
    virtual int FrameHashFunction() const;

    // With debug lines: red where there is heat, and a circle in place of a cross where there is a force.
    void DrawMap() const;

    void PreInit() override;

protected:
    explicit BaseHeatMapSystem(float cellSize) : _cellSize(cellSize) {}

    virtual void CreateGrid();

private:
    // The grid's origin is the field's lower-left corner, read on every use so that the grid moves with the field.
    static float _xOffset() { return WorldSpace::WorldRect().Min().x; }
    static float _yOffset() { return WorldSpace::WorldRect().Min().y; }

    float _cellSize;
    std::vector<HeatMapValue> _map; // Row by row: x + y * width.
    int _width = 0;
    int _height = 0;
    float _cellSizeHalf = 0;
};

} // namespace dravelund
