#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace dravelund {

class Chunk;
class MapQuests;
class TimeTracker;

struct QuestChunkGenerationOptions {
    int MaxQuestsCount = 5;
    float InitialSpawnChance = 0.1f;     // Doubles with each failed roll.
    float MinTimeBeforeQuestSpawns = 60; // Between two quests, on the run's clock.
};

// Decides which of the cells that the hero discovers carry a quest. The clock spaces them out, and outlives it.
class QuestChunkGenerator {
public:
    QuestChunkGenerator(AssetRef<MapQuests> mapQuests, QuestChunkGenerationOptions options, int stageIdx,
                        const TimeTracker& clock);

    // Ask once for each new cell. False for a cell without a quest.
    Template<Chunk> TrySpawnQuestChunk();
    // The count, the chance and the timer go on.
    void SetMapQuests(AssetRef<MapQuests> mapQuests) { _mapQuests = mapQuests; }

private:
    int _questChunksCounter;
    float _currentSpawnChance;
    RateComponent _spawnRate;
    QuestChunkGenerationOptions _options;
    AssetRef<MapQuests> _mapQuests;
    int _stageIdx;
    const TimeTracker& _clock;
};

} // namespace dravelund
