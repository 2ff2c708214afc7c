/*
 * Writes a rating held as a fraction into a label as a percentage, so 0.873 reaches the format as
 * 87.3.
 */
#include "ui/menu/descent/better_than.h"

#include "engine/base/format.h"
#include "shell/localisation/localized_text.h"

namespace dravelund {

void ShowBetterThan(LocalizedTextWithParameters& label, const LocalizationKey& format, float rating) {
    label.SetLocalizationKey(format);
    label.SetParameters(Format("{0: 0.0}", rating * 100));
}

} // namespace dravelund
