/*
 * Lays chunks on a grid of cells and moves the shown block along with the hero. GenerateMap fills
 * a whole block with regular chunks, while UpdateWorld handles a single step, hiding cells behind
 * and showing or creating those ahead, where quests may turn up. Both record what they place in
 * _activeWorldObjects, so a cell met again gets its old chunk back. PrepareVariant must have run
 * for the current variant before any regular chunk is chosen, since the choice divides by the
 * total mass it adds up.
 */
#include "gameplay/combat/world/world_generator.h"

#include "core/utils/debug_draw.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "gameplay/combat/world/map_ground.h"

namespace dravelund {
namespace {

constexpr int SeedLimit = 9999999;
constexpr Color DebugBlue{0, 0, 1, 1};

Vec2 CenterOf(Vec2i cell) {
    return Vec2(cell) * WorldGenerator::WorldCellSize;
}

} // namespace

Vec2i WorldGenerator::GetCellLocalPosition(Vec2 position) {
    // Rounded, not floored, because cells are centred on multiples of their size: cell 1 reaches
    // from 12 to 36, so 35 / 24 = 1.46 gives 1.
    return ToInt2(glm::round(position / WorldCellSize));
}

Vec3 WorldGenerator::GetCellLocalToWorld(Vec2i cell) {
    return {CenterOf(cell), 0};
}

Vec2i WorldGenerator::GetScreenLocalPosition(Vec2 position) {
    return ToInt2(glm::round(position / (WorldCellSize * Vec2(ScreenSizeInCells))));
}

Vec3 WorldGenerator::GetScreenLocalToWorld(Vec2i screen) {
    return {Vec2(screen * ScreenSizeInCells) * WorldCellSize, 0};
}

void WorldGenerator::DrawCell(Vec2 position) {
    DebugDrawExtensions::DrawRect(
        Rect::Around(Vec2(GetCellLocalToWorld(GetCellLocalPosition(position))), Vec2(WorldCellSize)), DebugBlue);
}

void WorldGenerator::DrawScreen(Vec2 position) {
    DebugDrawExtensions::DrawRect(Rect::Around(Vec2(GetScreenLocalToWorld(GetScreenLocalPosition(position))),
                                               WorldCellSize * Vec2(ScreenSizeInCells)),
                                  DebugBlue);
}

// Draws the variant once and passes it on, so that the quests and the regular chunks come from the
// same one.
WorldGenerator::WorldGenerator(const MapGround& ground, int stageIdx, WorldGeneratorConfig config,
                               const TimeTracker& clock)
    : WorldGenerator(ground.GetRandomMapVariant(), stageIdx, config, clock) {}

WorldGenerator::WorldGenerator(const MapVariant& variant, int stageIdx, WorldGeneratorConfig config,
                               const TimeTracker& clock)
    : _worldGeneratorConfig(config),
      _questChunkGenerator(variant.MapQuests(), {}, stageIdx, clock),
      _mapVariant(&variant) {
    // Drawn once and kept through a change of map, as the seed of every choice of a regular chunk.
    _worldSeed.x = Random::Range(0, SeedLimit);
    _worldSeed.y = Random::Range(0, SeedLimit);
    PrepareVariant();
}

void WorldGenerator::ChangeMap(const MapGround& ground) {
    _mapVariant = &ground.GetRandomMapVariant();
    _questChunkGenerator.SetMapQuests(_mapVariant->MapQuests());
    // The map is emptied as the loop takes its contents. Entries left behind would make
    // GenerateMap take their cells for filled.
    for (const auto& [key, chunk] : std::exchange(_activeWorldObjects, {}))
        chunk.Destroy();
    PrepareVariant();
}

// Baking takes a while, so it is done now and not in the middle of a walk. The quests' chunks are baked too, though a
// stage may never meet them: their grounds are kept for good once baked, and a later run would bake them then.
void WorldGenerator::PrepareVariant() {
    // Starts from zero because a change of map comes through here again.
    _patternsTotalMass = 0;
    for (const Template<Chunk>& chunk : _mapVariant->MapChunks()) {
        _patternsTotalMass += chunk->Mass();
        chunk->Initialize();
    }
    if (_mapVariant->MapQuests())
        for (const Template<Chunk>& chunk : _mapVariant->MapQuests()->AllQuestChunks())
            chunk->Initialize();
}

void WorldGenerator::GenerateMap(Vec2 screenPosition) {
    const Vec2i center = GetCellLocalPosition(screenPosition);
    // An odd size puts the centre in the middle: 3 / 2 = 1 gives the cells from -1 to 1 around it,
    // and 7 gives -3 to 3.
    const Vec2i size = Screens() * ScreenSizeInCells, first = center - size / 2;
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column)
            if (const Vec2i cell = first + Vec2i(column, row); !Find(cell)) CreateWorldObject(cell);
}

void WorldGenerator::UpdateWorld(Vec2 screenPosition, Vec2 updateDirection) {
    const Vec2i center = GetCellLocalPosition(screenPosition);
    // On a diagonal step both lines ahead contain the same corner cell. The second pass finds it
    // already filled and merely enables it, so it gets one roll for a quest, not two.
    VerticalUpdate(center, static_cast<int>(updateDirection.y));
    HorizontalUpdate(center, static_cast<int>(updateDirection.x));
}

void WorldGenerator::VerticalUpdate(Vec2i center, int step) {
    if (step != 0) ShiftBlock(center, {0, step}, {1, 0}, Screens().x / 2);
}

void WorldGenerator::HorizontalUpdate(Vec2i center, int step) {
    if (step != 0) ShiftBlock(center, {step, 0}, {0, 1}, Screens().y / 2);
}

// Hides the line of cells that has fallen behind, and fills the one ahead.
void WorldGenerator::ShiftBlock(Vec2i center, Vec2i step, Vec2i across, int reach) {
    for (int offset = -reach; offset <= reach; ++offset)
        if (const ChunkInstance* behind = Find(center + across * offset - step * (reach + 1))) behind->Disable();
    for (int offset = -reach; offset <= reach; ++offset)
        Enter(center + across * offset + step * reach);
}

void WorldGenerator::Enter(Vec2i cell) {
    // A known cell is shown again and never rolled for, which keeps walking to and fro from
    // yielding more quests.
    if (const ChunkInstance* known = Find(cell)) return known->Enable();
    if (const Template<Chunk> quest = _questChunkGenerator.TrySpawnQuestChunk())
        InstantiateQuestChunk(cell, *quest);
    else
        CreateWorldObject(cell);
}

void WorldGenerator::CreateWorldObject(Vec2i cell) {
    // Only for a cell without a chunk: emplace would keep the old entry, and the objects just
    // created would have no instance left to hide or destroy them.
    _activeWorldObjects.emplace(Key(cell.x, cell.y), RegularChunkOf(cell).Create(GenerateChunkPosition(cell)));
}

void WorldGenerator::InstantiateQuestChunk(Vec2i cell, Chunk& chunk) {
    if (Find(cell)) return;
    chunk.Initialize();
    _activeWorldObjects.emplace(Key(cell.x, cell.y), chunk.Create(GenerateChunkPosition(cell)));
}

Vec3 WorldGenerator::GenerateChunkPosition(Vec2i cell) {
    return ToVector3(CenterOf(cell)) + Vec3(0, 0, Chunk::ChunkSize);
}

// Each template has a trial of its own, in order, and the first takes the cells for which all of them fail.
int WorldGenerator::GetRandomChunkPosition(Vec2 position) const {
    // Unsigned, so that the products may wrap round: a seed near the limit times 216, nine cells
    // out, is already too large for an int.
    const glm::uvec2 terms = glm::uvec2(_worldSeed) * glm::uvec2(ToInt2(position));
    RandomGenerator draws(terms.x + terms.y);
    const auto& chunks = _mapVariant->MapChunks();
    for (int index = 0; index < std::ssize(chunks); ++index)
        if (draws.Value() <= std::trunc(chunks[index]->Mass()) / _patternsTotalMass) return index;
    return 0;
}

Chunk& WorldGenerator::RegularChunkOf(Vec2i cell) const {
    return *_mapVariant->MapChunks().at(GetRandomChunkPosition(CenterOf(cell)));
}

// Finds hidden chunks too, and gives null only for a cell that has had none on this map. The
// pointer survives later insertions, but not ChangeMap.
const ChunkInstance* WorldGenerator::Find(Vec2i cell) const {
    const auto found = _activeWorldObjects.find({cell.x, cell.y});
    return found == _activeWorldObjects.end() ? nullptr : &found->second;
}

} // namespace dravelund
