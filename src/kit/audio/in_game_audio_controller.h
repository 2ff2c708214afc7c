#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/singleton.h"
#include "engine/base/event.h"
#include "kit/audio/sound_emitter.h"

#include <functional>
#include <optional>

namespace dravelund {

class AudioClipData;
class IMusicService;
class MusicClipSo;
class PreferencesProvider;

// The music of one stage: the next track of the rotation, a boss's track while it lives, the jingles, and the
// effects hushed while the run is paused or an artefact is being chosen. The run's interface gives the cues
// (CueRunAudio).
class InGameAudioController : public Singleton<InGameAudioController> {
public:
    void Describe(Fields& fields) override;

    void PlayStageTrack();
    void PlayMusic(MusicClipSo& track);
    // Nothing if that track already plays.
    void PlayBossTrack(MusicClipSo& track);
    // Back to the rotation, if that track is the one playing.
    void DisableBossTrackAndPlayStageTrack(MusicClipSo& track);

    const Sound& MusicSoundEmitter() const { return _musicSoundEmitter; }
    // The stage's track or a boss's; empty while switching back from a boss.
    AssetRef<MusicClipSo> ActiveMusicClip() const { return _activeMusicClipSo; }

    // The cues: the artefact cards come up, the hero dies, a level-up is offered.
    void OnEnterArtefactSelectionMode();
    void OnDeath();
    void DuckForLevelUp();
    // The music's volume while a track plays, as a share of the run's music level.
    void FadeMusic(float volume, float duration) const;

    // The track that the stage plays in place of the rotation's next, or null.
    std::function<MusicClipSo*()> StageTrack;
    // Each track as it begins to play.
    Event<AssetRef<MusicClipSo>> TrackStartedEvent;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine WaitForServices();
    Routine Play(AssetRef<MusicClipSo> track);
    Routine SwitchTo(AssetRef<MusicClipSo> bossTrack);
    Routine DuckWhenPlaying();
    void LerpEffects(float sfx, float abilities, float duration);

    void OnPaused();
    void OnUnpaused();

    AssetRef<AudioClipData> _levelUpAudio;
    AssetRef<AudioClipData> _artefactSelectionModeAudio;
    AssetRef<AudioClipData> _deathAudio;
    // The tracks are levelled for the menu, where they play alone; a run plays them at this share, under its effects.
    float _musicLevel = 1;
    Sound _musicSoundEmitter;
    std::optional<ExCoroutine> _sfxLerpCoroutine;
    PreferencesProvider* _preferencesProvider = nullptr;
    IMusicService* _musicService = nullptr;
    AssetRef<MusicClipSo> _activeMusicClipSo;
};

} // namespace dravelund
