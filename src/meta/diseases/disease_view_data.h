#pragma once

#include "app/localisation/localization_key.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"

namespace dravelund {

// How the cards and the legend show one disease.
class DiseaseViewData : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<Sprite> Icon;
    LocalizationKey NameLocalizationKey, DescriptionLocalizationKey;
};

} // namespace dravelund
