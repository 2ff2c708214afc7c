#pragma once

#include "engine/base/date_time.h"
#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class BaseDisease;

// The game's diseases, and how they are dealt.
class DeceaseConfiguration : public Asset {
public:
    void Describe(Fields& fields) override;

    // Empty for an unknown id.
    AssetRef<BaseDisease> Find(const std::string& diseaseId) const;

    int MaxHeroDeceases = 5;
    float StartGameDelay = 30;
    std::vector<AssetRef<BaseDisease>> AllDiseases;
    std::vector<AssetRef<BaseDisease>> TestDiseases;
    TimeSpan MaxAwaitGameResultTime;
    std::vector<AssetRef<BaseDisease>> ScriptedDiseases; // One for each of the first dealings.
    // TODO: the treatments, and the weighted pool of the later dealings.
};

} // namespace dravelund
