/*
 * Passes music events of the world on to the audio controller: one system starts a boss track, the
 * other ends it and brings the stage track back. Both act on the same controller, which the
 * injector hands them by reference and which must outlive them.
 */
#include "gameplay/combat/sound/sound_module.h"

#include "engine/ecs/filter.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/audio/music_clip.h"

namespace dravelund {
namespace {

class HandlePlayMusicEventSystem : public System {
public:
    explicit HandlePlayMusicEventSystem(InGameAudioController& audio) : _audio(audio) {}

    // An event without a clip is ignored.
    void Run() override {
        for (auto [entity, event] : _events)
            if (event.MusicClipSo) _audio.PlayBossTrack(*event.MusicClipSo);
    }

private:
    InGameAudioController& _audio;
    Filter<PlayMusicEvent> _events{World()};
};

class HandleDisableMusicEventSystem : public System {
public:
    explicit HandleDisableMusicEventSystem(InGameAudioController& audio) : _audio(audio) {}

    void Run() override {
        for (auto [entity, event] : _events)
            if (event.MusicClipSo) _audio.DisableBossTrackAndPlayStageTrack(*event.MusicClipSo);
    }

private:
    InGameAudioController& _audio;
    Filter<DisableMusicEvent> _events{World()};
};

} // namespace

// If both events arrive in one frame, the stop is handled last.
void SoundModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandlePlayMusicEventSystem>(_audio);
    systems.Add<HandleDisableMusicEventSystem>(_audio);
}

// Without this the same event would be handled again every frame.
void SoundModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<PlayMusicEvent>().OneFrame<DisableMusicEvent>();
}

} // namespace dravelund
