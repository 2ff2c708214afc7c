#pragma once

#include "gameplay/combat/world/chunk.h"
#include "gameplay/combat/world/quest_chunk_generator.h"
#include "gameplay/combat/world/world_components.h"

#include <map>

namespace dravelund {

class MapGround;
class MapVariant;

// Lays the endless ground. The plane is a grid of square cells, and cell (0, 0) is centred on the origin. A cell gets
// its chunk when it first comes near, and keeps it, shown or hidden, until the map changes.
class WorldGenerator {
public:
    static constexpr float WorldCellSize = 24;
    // A screen of the block is this many cells, columns by rows.
    static constexpr Vec2i ScreenSizeInCells{1, 1};

    // The cell of a world position, and a cell's centre at depth 0. A border belongs to the cell that lies farther
    // from the origin.
    static Vec2i GetCellLocalPosition(Vec2 position);
    static Vec3 GetCellLocalToWorld(Vec2i cell);
    // The same for the screens, of ScreenSizeInCells cells each, by which the block follows the hero.
    static Vec2i GetScreenLocalPosition(Vec2 position);
    static Vec3 GetScreenLocalToWorld(Vec2i screen);
    // For looking at the grid by eye: the outline, in blue debug lines, of the cell or the screen that holds a world
    // position.
    static void DrawCell(Vec2 position);
    static void DrawScreen(Vec2 position);

    // The clock spaces out the quests, and outlives it.
    WorldGenerator(const MapGround& ground, int stageIdx, WorldGeneratorConfig config, const TimeTracker& clock);

    // Gives a regular chunk to each cell of the block around the screen centred on `screenPosition`, in world units,
    // that has none.
    void GenerateMap(Vec2 screenPosition);
    // After the hero's screen has moved by `updateDirection` screens, at most one along each axis, to the one centred
    // on `screenPosition`. Each step is cut to a whole number.
    void UpdateWorld(Vec2 screenPosition, Vec2 updateDirection);
    // Destroys every chunk. Call GenerateMap next.
    void ChangeMap(const MapGround& ground);
    // How many screens of the block lie around the hero's, columns by rows.
    Vec2i Screens() const { return _worldGeneratorConfig.Screens; }

    // The index of the regular template of the cell centred on `position`, which never changes during a stage.
    int GetRandomChunkPosition(Vec2 position) const;

private:
    using Key = std::pair<int, int>;

    WorldGenerator(const MapVariant& variant, int stageIdx, WorldGeneratorConfig config, const TimeTracker& clock);

    void PrepareVariant();
    void VerticalUpdate(Vec2i center, int step);
    void HorizontalUpdate(Vec2i center, int step);
    void ShiftBlock(Vec2i center, Vec2i step, Vec2i across, int reach);
    void Enter(Vec2i cell);
    void CreateWorldObject(Vec2i cell);
    void InstantiateQuestChunk(Vec2i cell, Chunk& chunk);
    // Where a cell's chunk goes: its centre, at the depth of the ground.
    static Vec3 GenerateChunkPosition(Vec2i cell);
    Chunk& RegularChunkOf(Vec2i cell) const;
    const ChunkInstance* Find(Vec2i cell) const;

    float _patternsTotalMass = 0;
    Vec2i _worldSeed;
    WorldGeneratorConfig _worldGeneratorConfig;
    QuestChunkGenerator _questChunkGenerator;
    std::map<Key, ChunkInstance> _activeWorldObjects;
    const MapVariant* _mapVariant;
};

} // namespace dravelund
