/*
 * Rolls for a quest on each cell it is asked about. Three gates come before the roll: a chunk for
 * the stage, enough time since the last quest, and a quest left in the count. Only a roll that
 * succeeds spends the count and restarts the timer.
 */
#include "gameplay/combat/world/quest_chunk_generator.h"

#include "core/ecs/clock/time_tracker.h"
#include "engine/base/random.h"
#include "gameplay/combat/world/chunk.h"
#include "gameplay/combat/world/map_ground.h"

namespace dravelund {

QuestChunkGenerator::QuestChunkGenerator(AssetRef<MapQuests> mapQuests, QuestChunkGenerationOptions options,
                                         int stageIdx, const TimeTracker& clock)
    : _questChunksCounter(options.MaxQuestsCount),
      _currentSpawnChance(options.InitialSpawnChance),
      _spawnRate{.Rate = options.MinTimeBeforeQuestSpawns},
      _options(options),
      _mapQuests(mapQuests),
      _stageIdx(stageIdx),
      _clock(clock) {}

Template<Chunk> QuestChunkGenerator::TrySpawnQuestChunk() {
    if (!_mapQuests) return {};
    Template<Chunk> chunk = _mapQuests->GetRandomQuestChunk(_stageIdx);
    const float now = _clock.TotalTime();
    // Leaves before the roll, so cells found during the wait do not raise the chance.
    if (!chunk || !_spawnRate.CanInvoke(now) || _questChunksCounter <= 0) return {};
    if (Random::Value() >= _currentSpawnChance) {
        // From 0.1 the chance goes to 0.2, 0.4, 0.8 and 1.6, so at the latest the fifth roll in a
        // row succeeds.
        _currentSpawnChance *= 2;
        return {};
    }
    _spawnRate.Reset(now);
    _currentSpawnChance = _options.InitialSpawnChance;
    --_questChunksCounter;
    return chunk;
}

} // namespace dravelund
