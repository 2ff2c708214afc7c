#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/singleton.h"
#include "presentation/audio/sound_emitter.h"

#include <optional>

namespace dravelund {

class AudioClipData;
class CardPanelViewModel;
class GameEndViewModel;
class HudViewModel;
class IMusicService;
class LevelUpScreenViewModel;
class MusicClipSo;
class PreferencesProvider;

// The music of one stage: the next track of the rotation, a boss's track while it lives, the jingles, and the
// effects hushed while the run is paused or an artefact is being chosen.
class InGameAudioController : public Singleton<InGameAudioController> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& container) override;

    void PlayStageTrack();
    void PlayMusic(MusicClipSo& track);
    // Nothing if that track already plays.
    void PlayBossTrack(MusicClipSo& track);
    // Back to the rotation, if that track is the one playing.
    void DisableBossTrackAndPlayStageTrack(MusicClipSo& track);

    const Sound& MusicSoundEmitter() const { return _musicSoundEmitter; }
    // The stage's track or a boss's; empty while switching back from a boss.
    AssetRef<MusicClipSo> ActiveMusicClip() const { return _activeMusicClipSo; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine WaitForServices();
    Routine Play(AssetRef<MusicClipSo> track);
    Routine SwitchTo(AssetRef<MusicClipSo> bossTrack);
    Routine DuckForLevelUp();
    void LerpEffects(float sfx, float abilities, float duration);
    // The music's own volume, while a track plays.
    void FadeMusic(float volume, float duration) const;

    void OnPaused();
    void OnUnpaused();
    void OnEnterArtefactSelectionMode();
    void OnDeath();

    AssetRef<AudioClipData> _levelUpAudio;
    AssetRef<AudioClipData> _artefactSelectionModeAudio;
    AssetRef<AudioClipData> _deathAudio;
    Sound _musicSoundEmitter;
    std::optional<ExCoroutine> _sfxLerpCoroutine;
    PreferencesProvider* _preferencesProvider = nullptr;
    IMusicService* _musicService = nullptr;
    Ref<GameEndViewModel> _gameEndViewModel;
    Ref<CardPanelViewModel> _cardPanelViewModel;
    Ref<LevelUpScreenViewModel> _levelUpScreenViewModel;
    Ref<HudViewModel> _hudViewModel;
    AssetRef<MusicClipSo> _activeMusicClipSo;
};

} // namespace dravelund
