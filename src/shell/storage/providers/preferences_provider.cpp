#include "shell/storage/providers/preferences_provider.h"

#include "engine/render/display.h"
#include "shell/storage/providers/write_back.h"
#include "shell/storage/records/feature_records.h"

namespace dravelund {

PreferencesProvider::PreferencesProvider(Preferences& preferences) {
    WriteBack(PlayMusic, preferences.PlayMusic, _writeBacks);
    WriteBack(PlaySfx, preferences.PlaySfx, _writeBacks);
    WriteBack(PlayVibration, preferences.PlayVibration, _writeBacks);
    WriteBack(ShowDamageNumbers, preferences.ShowDamageNumbers, _writeBacks);
    WriteBack(ShowCorpses, preferences.ShowCorpses, _writeBacks);
    WriteBack(JoystickCanFollowPointer, preferences.JoystickCanFollowPointer, _writeBacks);
    WriteBack(PostProcessing, preferences.PostProcessing, _writeBacks);
}

void PreferencesProvider::ApplyQualityLevel() {
    PostProcessing.Subscribe(&_writeBacks, [](bool isOn) { Display::SetQualityLevel(isOn ? 1 : 0); });
}

} // namespace dravelund
