#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/singleton.h"
#include "kit/audio/sound_emitter.h"

#include <functional>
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
// effects hushed while the run is paused or an artefact is being chosen. It hears its cues from the run's interface,
// whose screens the kit does not see: what touches them is written beside them, in ui/run/in_game_audio_cues.cpp.
class InGameAudioController : public Singleton<InGameAudioController> {
public:
    void Describe(Fields& fields) override;
    // From the run scene's container: the four screens below, and the stage's own track.
    void Inject(Container& services) override;
    // Keeps the screens and takes its cues from them: the artefact cards, a death and the answers to it, a level-up.
    void Inject(GameEndViewModel& gameEnd, CardPanelViewModel& cardPanel, LevelUpScreenViewModel& levelUpScreen,
                HudViewModel& hud);

    void PlayStageTrack();
    void PlayMusic(MusicClipSo& track);
    // Nothing if that track already plays.
    void PlayBossTrack(MusicClipSo& track);
    // Back to the rotation, if that track is the one playing.
    void DisableBossTrackAndPlayStageTrack(MusicClipSo& track);

    const Sound& MusicSoundEmitter() const { return _musicSoundEmitter; }
    // The stage's track or a boss's; empty while switching back from a boss.
    AssetRef<MusicClipSo> ActiveMusicClip() const { return _activeMusicClipSo; }

    // The track that the stage plays in place of the rotation's next, or null.
    std::function<MusicClipSo*()> StageTrack;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine WaitForServices();
    Routine Play(AssetRef<MusicClipSo> track);
    Routine SwitchTo(AssetRef<MusicClipSo> bossTrack);
    Routine DuckOnceThereIsMusic();
    void LerpEffects(float sfx, float abilities, float duration);

    void OnPaused();
    void OnUnpaused();
    void OnEnterArtefactSelectionMode();
    void OnDeath();
    void OnRevive() const;
    void OnTryAgain() const;
    void OnLevelUpShow();
    void OnLevelUpHide() const;
    // The music's volume while a track plays, as a share of the run's music level.
    void FadeMusic(float volume, float duration) const;
    void ShowActiveMusicClip(const AssetRef<MusicClipSo>& track) const;

    AssetRef<AudioClipData> _levelUpAudio;
    AssetRef<AudioClipData> _artefactSelectionModeAudio;
    AssetRef<AudioClipData> _deathAudio;
    // The tracks are levelled for the menu, where they play alone; a run plays them at this share, under its effects.
    float _musicLevel = 1;
    Sound _musicSoundEmitter;
    std::optional<ExCoroutine> _sfxLerpCoroutine;
    PreferencesProvider* _preferencesProvider = nullptr;
    IMusicService* _musicService = nullptr;
    // The run scene's, which outlive the controller.
    GameEndViewModel* _gameEndViewModel = nullptr;
    CardPanelViewModel* _cardPanelViewModel = nullptr;
    LevelUpScreenViewModel* _levelUpScreenViewModel = nullptr;
    HudViewModel* _hudViewModel = nullptr;
    AssetRef<MusicClipSo> _activeMusicClipSo;
};

} // namespace dravelund
