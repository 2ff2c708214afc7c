/*
 * Ties each switch to the name it is saved under. Renaming a string here would cut it off from the
 * values in existing saves.
 */
#include "app/storage/preferences.h"

#include "engine/content/fields.h"

namespace dravelund {

void Preferences::Describe(Fields& fields) {
    fields("PlayMusic", PlayMusic);
    fields("PlaySfx", PlaySfx);
    fields("PlayVibration", PlayVibration);
    fields("ShowDamageNumbers", ShowDamageNumbers);
    fields("ShowCorpses", ShowCorpses);
    fields("JoystickCanFollowPointer", JoystickCanFollowPointer);
    fields("PostProcessing", PostProcessing);
}

} // namespace dravelund
