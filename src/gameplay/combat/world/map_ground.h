#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

class Chunk;

// The chunks that carry a map's quests.
class MapQuests : public Asset {
public:
    struct QuestsCollection {
        void Describe(Fields& fields);

        std::vector<Template<Chunk>> QuestChunks;
    };

    void Describe(Fields& fields) override;

    // False when the stage has none. Stages past the last use the last.
    Template<Chunk> GetRandomQuestChunk(int stageIdx) const;
    // Those of every stage, each once.
    std::vector<Template<Chunk>> AllQuestChunks() const;

private:
    std::vector<QuestsCollection> _questChunkPerStage;
};

// One look of a map's ground.
class MapVariant {
public:
    void Describe(Fields& fields);

    const std::vector<Template<Chunk>>& MapChunks() const { return _mapChunks; }
    const AssetRef<dravelund::MapQuests>& MapQuests() const { return _quests; }

private:
    std::vector<Template<Chunk>> _mapChunks;
    AssetRef<dravelund::MapQuests> _quests; // May be empty.
};

// The ground of a map, of which each stage lays one look.
class MapGround : public Asset {
public:
    void Describe(Fields& fields) override;

    const MapVariant& GetRandomMapVariant() const;

private:
    std::vector<MapVariant> _mapVariants;
};

} // namespace dravelund
