/*
 * Holds two helpers for trying out sounds: one swaps the audio inside listed clips for WAV files
 * at start, and the other plays and stops entries of a list through AudioManager, with each clip
 * listed once.
 */
#include "kit/audio/audio_tools.h"

#include "engine/application.h"
#include "engine/content/fields.h"
#include "kit/audio/audio_manager.h"

#include <unordered_set>

namespace dravelund {

void LoadAudioFromResources::ClipPathPair::Describe(Fields& fields) {
    fields("clip", Clip).Required();
    fields("path", Path).Required();
}

void LoadAudioFromResources::Describe(Fields& fields) {
    fields("list", _list);
}

void LoadAudioFromResources::Start() {
    const std::filesystem::path folder = Application::DataFolder() / "Audio";
    // Makes the place to drop files into on the first run; a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder);
    // Both outcomes are logged as errors, so that they stand out.
    for (const ClipPathPair& pair : _list) {
        // Caught per pair, so that one bad file does not keep the rest of the list from loading.
        try {
            // A path of "hit" reads Audio/hit.wav.
            pair.Clip->SetClip(AudioClip::FromWav(folder / (pair.Path + ".wav")));
            Log::Error("SUCCESS: {0} found & loaded", pair.Path);
        } catch (const std::exception& error) {
            Log::Info(error.what());
            Log::Error("FAIL: {0} is missing", pair.Path);
        }
    }
}

void InGameTestAudioPlayer::AudioData::Describe(Fields& fields) {
    fields("audioClipSo", _audioClipSo);
}

void InGameTestAudioPlayer::AudioData::Play() {
    _soundEmitter = AudioManager::PlayAudioClip(_audioClipSo);
}

void InGameTestAudioPlayer::AudioData::Stop() {
    // The member is emptied before the old Sound is stopped, so the entry keeps no handle to a
    // finished play.
    std::exchange(_soundEmitter, {}).Stop();
}

void InGameTestAudioPlayer::Describe(Fields& fields) {
    fields("audioClips", _audioClips);
}

void InGameTestAudioPlayer::OnLoaded() {
    std::unordered_set<AssetRef<AudioClipData>> seen;
    // Insertion fails for a clip already seen, which marks the entry for removal: A, B, A becomes
    // A, B.
    std::erase_if(_audioClips, [&](const AudioData& entry) { return !seen.insert(entry.Clip()).second; });
}

} // namespace dravelund
