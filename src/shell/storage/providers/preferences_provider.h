#pragma once

#include "core/utils/observable.h"

namespace dravelund {

struct Preferences;

// The switches of the settings screen. Setting one changes the record before any observer hears of it.
class PreferencesProvider {
public:
    explicit PreferencesProvider(Preferences& preferences);
    PreferencesProvider(const PreferencesProvider&) = delete;

    // Has the engine's quality level follow PostProcessing from now on.
    void ApplyQualityLevel();

    Observable<bool> PlayMusic;
    Observable<bool> PlaySfx;
    Observable<bool> PlayVibration;
    Observable<bool> ShowDamageNumbers;
    Observable<bool> ShowCorpses;
    Observable<bool> JoystickCanFollowPointer;
    Observable<bool> PostProcessing;

private:
    Preferences& _preferences;
    Owner _writeBacks;
};

} // namespace dravelund
