#pragma once

#include "app/localisation/localization_key.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

class Chunk;
class MusicClipSo;
class StageData;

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
struct MapVariant {
    void Describe(Fields& fields);

    std::vector<Template<Chunk>> MapChunks;
    AssetRef<dravelund::MapQuests> MapQuests; // May be empty.
};

// A place where stages are fought.
class MapData : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string MapName() const { return _mapNameKey.GetString(); }
    // Stages past the last use the last. Throws when the map has none.
    StageData& GetStage(int stageIdx) const;
    const MapVariant& GetRandomMapVariant() const;
    // The track that its stages play in place of the rotation's next, or null.
    MusicClipSo* Music() const { return _music ? &*_music : nullptr; }

private:
    LocalizationKey _mapNameKey;
    AssetRef<MusicClipSo> _music;
    std::vector<AssetRef<StageData>> _stages;
    std::vector<MapVariant> _mapVariants;
};

// The map of the stage being played, or nothing outside a stage.
AssetRef<MapData> StageMap();

} // namespace dravelund
