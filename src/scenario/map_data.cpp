#include "scenario/map_data.h"

#include "core/ecs/ref_component.h"
#include "core/ecs/world_provider.h"
#include "core/utils/sampling.h"
#include "engine/scene/template.h"
#include "gameplay/combat/world/chunk.h"
#include "presentation/audio/music_clip.h"
#include "scenario/stage_data.h"

namespace dravelund {
namespace {

const auto& OfStage(const auto& list, int stageIdx) {
    return list[Clamp(stageIdx, 0, sampling::CountNotEmpty(list) - 1)];
}

} // namespace

void MapQuests::QuestsCollection::Describe(Fields& fields) {
    fields("questChunks", QuestChunks);
}

void MapQuests::Describe(Fields& fields) {
    fields("questChunkPerStage", _questChunkPerStage).NotEmpty();
}

Template<Chunk> MapQuests::GetRandomQuestChunk(int stageIdx) const {
    const auto& chunks = OfStage(_questChunkPerStage, stageIdx).QuestChunks;
    return chunks.empty() ? Template<Chunk>() : SampleOne(chunks);
}

std::vector<Template<Chunk>> MapQuests::AllQuestChunks() const {
    std::vector<Template<Chunk>> all;
    for (const QuestsCollection& stage : _questChunkPerStage)
        for (const Template<Chunk>& chunk : stage.QuestChunks)
            if (std::ranges::find(all, chunk) == all.end()) all.push_back(chunk);
    return all;
}

void MapVariant::Describe(Fields& fields) {
    fields("mapChunks", MapChunks).NotEmpty();
    fields("quests", MapQuests);
}

void MapData::Describe(Fields& fields) {
    fields("mapNameKey", _mapNameKey).Required();
    fields("stages", _stages).NotEmpty();
    fields("mapVariants", _mapVariants).NotEmpty();
    fields("music", _music);
}

StageData& MapData::GetStage(int stageIdx) const {
    return *OfStage(_stages, stageIdx);
}

const MapVariant& MapData::GetRandomMapVariant() const {
    return _mapVariants[Random::Range(0, sampling::CountNotEmpty(_mapVariants))];
}

AssetRef<MapData> StageMap() {
    const Entity stage = WorldProvider::Exists() ? WorldProvider::Scenario() : Entity();
    const auto* map = stage.IsAlive() ? stage.TryGet<RefComponent<MapData>>() : nullptr;
    return map && map->Reference ? &*map->Reference : nullptr;
}

} // namespace dravelund
