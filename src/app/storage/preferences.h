#pragma once

namespace dravelund {
namespace engine {
class Fields;
}

// The saved switches of the settings screen. The game reads them through PreferencesProvider.
struct Preferences {
    void Describe(engine::Fields& fields);

    bool PlayMusic = true;
    bool PlaySfx = true;
    bool PlayVibration = true;
    bool ShowDamageNumbers = true;
    bool ShowCorpses = true;
    bool JoystickCanFollowPointer = false;
    bool PostProcessing = true;
};

} // namespace dravelund
