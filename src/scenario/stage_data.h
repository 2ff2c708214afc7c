#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class StageEventContainer;
class WavesData;

// What happens during one stage on a map.
class StageData : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<AssetRef<WavesData>>& Waves() const { return _waves; }
    const std::vector<AssetRef<StageEventContainer>>& StageEvents() const { return _stageEvents; }

private:
    std::vector<AssetRef<WavesData>> _waves; // One of these plans is drawn for the whole stage.
    std::vector<AssetRef<StageEventContainer>> _stageEvents;
};

} // namespace dravelund
