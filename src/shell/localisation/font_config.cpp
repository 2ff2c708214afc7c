/*
 * Binds the font table to content, where it may not be empty, and looks a font up by language
 * code, logging a miss instead of throwing.
 */
#include "shell/localisation/font_config.h"

#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace dravelund {

void FontConfig::Describe(Fields& fields) {
    fields("fonts", _fonts).NotEmpty();
}

AssetRef<Font> FontConfig::GetFont(const std::string& twoLetterISOLanguageName) const {
    if (const AssetRef<Font>* font = Fonts().Find(twoLetterISOLanguageName)) return *font;
    Log::Error("Dont set Two Letter ISO Language Name: {0}", twoLetterISOLanguageName);
    return nullptr;
}

} // namespace dravelund
