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

    std::vector<AssetRef<WavesData>> Waves; // One of these plans is drawn for the whole stage.
    std::vector<AssetRef<StageEventContainer>> StageEvents;
};

} // namespace dravelund
