/*
 * Answers which chunks a map's ground is made of. A MapGround offers several variants, each with
 * its regular chunks and perhaps a set of quest chunks listed by stage, and the picks are random.
 */
#include "gameplay/combat/world/map_ground.h"

#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "gameplay/combat/world/chunk.h"

namespace dravelund {
namespace {

// Holds the index within the list: with three stages, stage 5 reads entry 2 and stage -1 reads
// entry 0.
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
    // A stage may list no quests, and then there is nothing to sample from.
    return chunks.empty() ? Template<Chunk>() : SampleOne(chunks);
}

std::vector<Template<Chunk>> MapQuests::AllQuestChunks() const {
    std::vector<Template<Chunk>> all;
    // Stages may share a chunk, so each is looked up before it is added. The order is that of
    // first appearance.
    for (const QuestsCollection& stage : _questChunkPerStage)
        for (const Template<Chunk>& chunk : stage.QuestChunks)
            if (std::ranges::find(all, chunk) == all.end()) all.push_back(chunk);
    return all;
}

void MapVariant::Describe(Fields& fields) {
    fields("mapChunks", _mapChunks).NotEmpty();
    fields("quests", _quests);
}

void MapGround::Describe(Fields& fields) {
    fields("mapVariants", _mapVariants).NotEmpty();
}

// Draws again at each call, so a caller that needs one look throughout must keep the result. The
// reference points into this asset.
const MapVariant& MapGround::GetRandomMapVariant() const {
    return _mapVariants[Random::Range(0, sampling::CountNotEmpty(_mapVariants))];
}

} // namespace dravelund
