#pragma once

#include "app/storage/preferences.h"
#include "core/utils/observable.h"

namespace dravelund {

// The player's switches as observable values. A change goes into the record before any other observer hears of it, but
// is not saved. The record must outlive the provider.
class PreferencesProvider : public Owner {
public:
    explicit PreferencesProvider(Preferences& preferences);
    PreferencesProvider(const PreferencesProvider&) = delete;

    Observable<bool> PlayMusic;
    Observable<bool> PlaySfx;
    Observable<bool> PlayVibration;
    Observable<bool> ShowDamageNumbers;
    Observable<bool> ShowCorpses;
    Observable<bool> JoystickCanFollowPointer;
    Observable<bool> PostProcessing;

private:
    void Mirror(Observable<bool>& value, bool& stored);
};

} // namespace dravelund
