/*
 * Runs a stage's music on one held Sound and its effects on two mixer groups, so that each can be
 * hushed without the other. Once storage, clock and music service exist, it starts the stage track
 * and listens for pauses. A change to or from a boss fades and stops the old track, then loads the
 * new one, whose Sound replaces the held one when ready. The active clip is set before that, so it
 * names the track that was asked for, not always the one being heard.
 */
#include "kit/audio/in_game_audio_controller.h"

#include "core/ecs/clock/time_tracker.h"
#include "engine/content/fields.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/audio_mixer_controller.h"
#include "kit/audio/music_clip.h"
#include "kit/audio/music_service.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"

namespace dravelund {

using namespace AudioMixerConstants;

void InGameAudioController::Describe(Fields& fields) {
    fields("levelUpAudio", _levelUpAudio).Required();
    fields("artefactSelectionModeAudio", _artefactSelectionModeAudio).Required();
    fields("deathAudio", _deathAudio).Required();
    fields("musicLevel", _musicLevel).Between(0, 1);
}

void InGameAudioController::Awake() {
    Singleton::Awake();
    // LerpEffects dereferences this, so it has to exist before the first cue.
    _sfxLerpCoroutine.emplace(this);
}

void InGameAudioController::Start() {
    StartRoutine(WaitForServices());
}

void InGameAudioController::OnDestroy() {
    Singleton::OnDestroy();
}

Routine InGameAudioController::WaitForServices() {
    co_await WaitUntil([] { return StorageService::Exists(); });
    co_await WaitUntil([] { return bool(TimeTracker::Instance()); });
    co_await WaitUntil([] { return MusicService::Instance() != nullptr; });
    _preferencesProvider = &StorageService::Instance().Preferences();
    _musicService = MusicService::Instance();
    // Needs the music service stored just above. Until this routine gets here, a boss track can
    // already be asked for, but is not recorded as found.
    PlayStageTrack();
    TimeTracker::Instance()->PauseGameEvent.Subscribe(this, &InGameAudioController::OnPaused);
    TimeTracker::Instance()->UnpauseGameEvent.Subscribe(this, &InGameAudioController::OnUnpaused);
}

void InGameAudioController::PlayStageTrack() {
    // Both an unset function and one that returns null lead to the rotation.
    MusicClipSo* own = StageTrack ? StageTrack() : nullptr;
    _activeMusicClipSo = own ? &_musicService->GetStageClip(*own) : &_musicService->GetNextStageClip();
    PlayMusic(*_activeMusicClipSo);
}

void InGameAudioController::PlayMusic(MusicClipSo& track) {
    StartRoutine(Play(&track));
}

Routine InGameAudioController::Play(AssetRef<MusicClipSo> track) {
    Sound sound = co_await AudioManager::PlayAudioClipAsync(track->AudioClipRef());
    // Two switches that overlap while a track loads would otherwise leave the first playing for good.
    if (_musicSoundEmitter && _musicSoundEmitter.IsPlaying()) _musicSoundEmitter.Stop();
    _musicSoundEmitter = sound;
    // The Sound may be empty if the manager vanished during the load, so the source is tested
    // before its volume is set.
    if (const Ref<AudioSource> source = sound.Source()) source->Volume = _musicLevel;
    // The track now belongs to this object; AudioManager's return routine moves the emitter back
    // when it falls silent.
    _musicSoundEmitter.SetParent(GetObject());
    ShowActiveMusicClip(track);
}

void InGameAudioController::PlayBossTrack(MusicClipSo& track) {
    // The active clip is set at once, before the fade, so asking for the same boss track again
    // during the switch changes nothing.
    if (_activeMusicClipSo.Get() == &track) return;
    _activeMusicClipSo = &track;
    if (_musicService) _musicService->AddFoundClip(track);
    StartRoutine(SwitchTo(&track));
}

void InGameAudioController::DisableBossTrackAndPlayStageTrack(MusicClipSo& track) {
    // If another track has taken over since, the end of this one must not cut it off.
    if (_activeMusicClipSo.Get() != &track) return;
    _activeMusicClipSo = nullptr;
    StartRoutine(SwitchTo(nullptr));
}

Routine InGameAudioController::SwitchTo(AssetRef<MusicClipSo> bossTrack) {
    FadeMusic(0, 1);
    // As long as the fade, so that the stop below falls on silence.
    co_await WaitForSeconds(1);
    // A fade to 0 does not end a track: OnDeath uses the same one, and OnRevive brings the music
    // back from it.
    _musicSoundEmitter.Stop();
    if (bossTrack)
        PlayMusic(*bossTrack);
    else
        PlayStageTrack();
}

void InGameAudioController::OnLevelUpShow() {
    StartRoutine(DuckOnceThereIsMusic());
}

// Only the stage's first track, still loading, holds the jingle back: a track whose play is over does not.
Routine InGameAudioController::DuckOnceThereIsMusic() {
    co_await WaitUntil([this] { return bool(_musicSoundEmitter); });
    // Half of the run's level: with a music level of 0.8 the track sinks to 0.4, until
    // OnLevelUpHide raises it again.
    FadeMusic(0.5f, 1);
    AudioManager::PlayAudioClip(_levelUpAudio);
}

void InGameAudioController::LerpEffects(float sfx, float abilities, float duration) {
    const AudioMixerController mixer = AudioManager::GetInstance().MixerController();
    // Run in parallel, so both groups arrive together after the one duration.
    _sfxLerpCoroutine->Start(ExCoroutine::ExecutionOrder::Parallel,
                             mixer.LerpGroupVolume(SfxVolumeGroup, sfx, duration),
                             mixer.LerpGroupVolume(AbilitiesSfxVolumeGroup, abilities, duration));
}

void InGameAudioController::OnPaused() {
    LerpEffects(0, 0, 0.25f);
}

void InGameAudioController::OnUnpaused() {
    // With the effects switched off, the groups stay muted; raising them would override the
    // player's switch. The two levels equal AudioManager's defaults for these groups and have to
    // change along with them.
    if (_preferencesProvider && _preferencesProvider->PlaySfx.Value()) LerpEffects(0.85f, 0.7f, 0.15f);
}

void InGameAudioController::FadeMusic(float volume, float duration) const {
    // Without a source there is nothing to fade, as before the first track has loaded.
    if (_musicSoundEmitter.Source()) _musicSoundEmitter.FadeTo(volume * _musicLevel, duration);
}

void InGameAudioController::OnEnterArtefactSelectionMode() {
    LerpEffects(0, 0, 1);
    // Ends the track for good, where OnDeath only lowers it; music after this needs a new play.
    if (_musicSoundEmitter.Source()) _musicSoundEmitter.FadeInThenStop(1);
    AudioManager::PlayAudioClip(_artefactSelectionModeAudio);
}

void InGameAudioController::OnDeath() {
    // The track goes on in silence, so that OnRevive or OnTryAgain can raise it without loading it
    // again.
    FadeMusic(0, 1);
    AudioManager::PlayAudioClip(_deathAudio);
}

void InGameAudioController::OnRevive() const {
    FadeMusic(1, 1.5f);
}

void InGameAudioController::OnTryAgain() const {
    FadeMusic(1, 1);
}

void InGameAudioController::OnLevelUpHide() const {
    FadeMusic(1, 1);
}

} // namespace dravelund
