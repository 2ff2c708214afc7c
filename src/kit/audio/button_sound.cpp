/*
 * Ties the click of the Button on the same object to a play through AudioManager.
 */
#include "kit/audio/button_sound.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {

void ButtonSound::Describe(Fields& fields) {
    fields("clip", _clip).Required();
}

void ButtonSound::Awake() {
    // The object must already carry its Button here.
    GetComponent<Button>()->OnClick.Subscribe(this, [this] { AudioManager::PlayAudioClip(_clip); });
}

} // namespace dravelund
