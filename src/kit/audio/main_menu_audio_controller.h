#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "kit/audio/sound_emitter.h"

namespace dravelund {

class AudioClipRef;

// The main menu's music: one track at a time, the last fading out under the next.
class MainMenuAudioController : public Component {
public:
    void Describe(Fields& fields) override;

    // False, changing nothing, while a track is still loading.
    bool TryPlayClip(AssetRef<AudioClipRef> clip);
    // Around a comic.
    void PauseMusic() const;
    // Starts the menu's own track again from its beginning.
    void ResumeMusic();

private:
    void Awake() override;
    void Start() override;
    Routine LoadAndPlay(AssetRef<AudioClipRef> clip);

    AssetRef<AudioClipRef> _defaultClip;
    Sound _activeMusicEmitter;
    bool _isLoadingNextClip = false;
};

} // namespace dravelund
