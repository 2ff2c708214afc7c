/*
 * Loads each saved switch into its observable and writes later changes back to the record.
 */
#include "app/storage/preferences_provider.h"

#include "engine/render/display.h"

namespace dravelund {

PreferencesProvider::PreferencesProvider(Preferences& preferences) {
    Mirror(PlayMusic, preferences.PlayMusic);
    Mirror(PlaySfx, preferences.PlaySfx);
    Mirror(PlayVibration, preferences.PlayVibration);
    Mirror(ShowDamageNumbers, preferences.ShowDamageNumbers);
    Mirror(ShowCorpses, preferences.ShowCorpses);
    Mirror(JoystickCanFollowPointer, preferences.JoystickCanFollowPointer);
    Mirror(PostProcessing, preferences.PostProcessing);
    PostProcessing.Subscribe(this, [](bool on) { Display::SetQualityLevel(on ? 1 : 0); });
}

// The constructor calls this before anyone else can subscribe, which is what puts the record first
// among the observers.
void PreferencesProvider::Mirror(Observable<bool>& value, bool& stored) {
    value.SetValue(stored);
    value.Subscribe(this, [&stored](bool on) { stored = on; });
}

} // namespace dravelund
