#pragma once

#include "core/utils/mass_item.h"
#include "core/utils/serializable_time_span.h"
#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class BaseDisease;
class GameProductData;

class TreatData : public Asset {
public:
    void Describe(Fields& fields) override;

    float Probability = 0.5f;
    float ViewProbability = 0.5f;
    AssetRef<GameProductData> PurchasableItem;
};

// The pool that the later dealings draw from.
struct GetDiseaseData {
    void Describe(Fields& fields);

    std::vector<MassItem<AssetRef<BaseDisease>>> Deceases;
    int GetDiseasesCount = 3;
};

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
    std::vector<AssetRef<TreatData>> Treats;
    SerializableTimeSpan MaxAwaitGameResultTime;
    std::vector<AssetRef<BaseDisease>> ScriptedDiseases; // One for each of the first dealings.
    GetDiseaseData Deceases;
};

} // namespace dravelund
