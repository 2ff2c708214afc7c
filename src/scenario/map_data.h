#pragma once

#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "gameplay/combat/world/map_ground.h"
#include "shell/localisation/localization_key.h"

#include <vector>

namespace dravelund {

class MusicClipSo;
class StageData;

// A place where stages are fought.
class MapData : public MapGround {
public:
    void Describe(Fields& fields) override;

    std::string MapName() const { return _mapNameKey.GetString(); }
    // Stages past the last use the last. Throws when the map has none.
    StageData& GetStage(int stageIdx) const;
    // The track that its stages play in place of the rotation's next, or null.
    MusicClipSo* Music() const { return _music ? &*_music : nullptr; }

private:
    LocalizationKey _mapNameKey;
    AssetRef<MusicClipSo> _music;
    std::vector<AssetRef<StageData>> _stages;
};

// The map of the stage whose scenario entity this is, or nothing outside a stage (an empty or dead entity).
AssetRef<MapData> StageMap(Entity scenario);

} // namespace dravelund
