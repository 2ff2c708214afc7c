#pragma once

#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

// How the cards and the legend show one disease.
class DiseaseViewData : public Asset {
public:
    void Describe(Fields& fields) override;

    AssetRef<Sprite> Icon;
    LocalizationKey NameLocalizationKey, DescriptionLocalizationKey;
};

} // namespace dravelund
