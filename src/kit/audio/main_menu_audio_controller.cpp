#include "kit/audio/main_menu_audio_controller.h"

#include "engine/content/fields.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/music_clip.h"
#include "kit/audio/music_service.h"

namespace dravelund {

void MainMenuAudioController::Describe(Fields& fields) {
    fields("defaultClip", _defaultClip).Required();
}

void MainMenuAudioController::Awake() {
    // The menu's own track is one of the legend's, found from the first visit on.
    if (MusicService* music = MusicService::Instance())
        for (const AssetRef<MusicClipSo>& clip : music->GetAllClips())
            if (clip->AudioClipRef() == _defaultClip) music->AddFoundClip(*clip);
}

void MainMenuAudioController::Start() {
    // The accessor finds the scene's manager or makes one, so the menu's track starts on this very frame.
    AudioManager::GetInstance();
    TryPlayClip(_defaultClip);
}

bool MainMenuAudioController::TryPlayClip(AssetRef<AudioClipRef> clip) {
    if (_isLoadingNextClip) return false;
    if (_activeMusicEmitter) _activeMusicEmitter.FadeInThenStop(0.5f);
    StartRoutine(LoadAndPlay(clip));
    return true;
}

Routine MainMenuAudioController::LoadAndPlay(AssetRef<AudioClipRef> clip) {
    _isLoadingNextClip = true;
    Sound sound = co_await AudioManager::PlayAudioClipAsync(clip);
    _isLoadingNextClip = false;
    _activeMusicEmitter = sound;
}

void MainMenuAudioController::PauseMusic() const {
    if (_activeMusicEmitter) _activeMusicEmitter.Pause();
}

void MainMenuAudioController::ResumeMusic() {
    if (_activeMusicEmitter) TryPlayClip(_defaultClip);
}

} // namespace dravelund
