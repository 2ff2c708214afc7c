#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset_reference.h"
#include "shell/localisation/font_config.h"

namespace dravelund {

// The languages that the game offers, in the order that it lists them.
class LocalizationSettings : public Asset {
public:
    // From a language's code to its table.
    struct MapDictionary {
        SerializedDictionary<std::string, AssetReference> Dictionary;
    };

    static const LocalizationSettings& Load();

    void Describe(Fields& fields) override;

    const SerializedDictionary<std::string, AssetReference>& Maps() const { return _localizationMaps.Dictionary; }
    // For a player whose own language has no table.
    const std::string& DefaultLocale() const { return _defaultLocale; }
    const FontConfig& GetFontConfig() const { return *_fontConfig; }

private:
    MapDictionary _localizationMaps;
    std::string _defaultLocale;
    AssetRef<FontConfig> _fontConfig;
};

} // namespace dravelund
