/*
 * Reads a map's content and answers two lookups: a stage by its index, clamped into the list, and
 * the map behind a scenario entity.
 */
#include "scenario/map_data.h"

#include "core/ecs/ref_component.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "kit/audio/music_clip.h"
#include "scenario/stage_data.h"

namespace dravelund {
namespace {

const auto& OfStage(const auto& list, int stageIdx) {
    // With three filled entries, index 5 gives the one at 2, and a negative index gives the first.
    return list[Clamp(stageIdx, 0, sampling::CountNotEmpty(list) - 1)];
}

} // namespace

void MapData::Describe(Fields& fields) {
    fields("mapNameKey", _mapNameKey).Required();
    fields("stages", _stages).NotEmpty();
    MapGround::Describe(fields);
    fields("music", _music);
}

StageData& MapData::GetStage(int stageIdx) const {
    return *OfStage(_stages, stageIdx);
}

AssetRef<MapData> StageMap(Entity scenario) {
    const auto* map = scenario.IsAlive() ? scenario.TryGet<RefComponent<MapData>>() : nullptr;
    return map && map->Reference ? &*map->Reference : nullptr;
}

} // namespace dravelund
