#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/text/font.h"

namespace dravelund {

// The font that each language's texts are shown in.
class FontConfig : public Asset {
public:
    using FontDictionary = SerializedDictionary<std::string, AssetRef<Font>>;

    void Describe(Fields& fields) override;

    // Logs an error and gives none for a language without one.
    AssetRef<Font> GetFont(const std::string& twoLetterISOLanguageName) const;
    const FontDictionary& Fonts() const { return _fonts; }

private:
    FontDictionary _fonts;
};

} // namespace dravelund
