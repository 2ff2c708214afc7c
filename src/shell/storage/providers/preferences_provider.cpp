/*
 * Starts each settings switch from its saved field and copies later changes back to that field.
 */
#include "shell/storage/providers/preferences_provider.h"

#include "engine/render/display.h"
#include "shell/storage/providers/write_back.h"
#include "shell/storage/records/feature_records.h"

namespace dravelund {

// Subscribing here, before other code can reach the switches, is what makes the write-backs the
// first observers.
PreferencesProvider::PreferencesProvider(Preferences& preferences) : _preferences(preferences) {
    WriteBack(PlayMusic, _preferences.PlayMusic, _writeBacks);
    WriteBack(PlaySfx, _preferences.PlaySfx, _writeBacks);
    WriteBack(PlayVibration, _preferences.PlayVibration, _writeBacks);
    WriteBack(ShowDamageNumbers, _preferences.ShowDamageNumbers, _writeBacks);
    WriteBack(ShowCorpses, _preferences.ShowCorpses, _writeBacks);
    WriteBack(JoystickCanFollowPointer, _preferences.JoystickCanFollowPointer, _writeBacks);
    WriteBack(PostProcessing, _preferences.PostProcessing, _writeBacks);
}

void PreferencesProvider::ApplyQualityLevel() {
    // On gives quality level 1 and off gives 0. The record is already up to date by then, since
    // its write-back was subscribed earlier.
    PostProcessing.Subscribe(&_writeBacks, [](bool isOn) { Display::SetQualityLevel(isOn ? 1 : 0); });
}

} // namespace dravelund
