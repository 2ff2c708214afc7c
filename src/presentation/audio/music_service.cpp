/*
 * Deals out stage music from a queue shuffled once at construction, and records each clip it deals
 * as found. The newest service makes itself the application's current one, which Instance returns
 * until that service is destroyed.
 */
#include "presentation/audio/music_service.h"

#include "app/storage/providers/discovery_providers.h"
#include "app/storage/storage_service.h"
#include "core/utils/sampling.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "presentation/audio/music_clip.h"

namespace dravelund {
namespace {

MusicService*& Current() {
    return PerApplication<MusicService*, MusicService>();
}

} // namespace

void MusicServiceConfiguration::Describe(Fields& fields) {
    fields("musicClips", _musicClips).Required();
}

MusicService::MusicService(const MusicServiceConfiguration& configuration, IStorageService& storage)
    : _configuration(configuration), _musicStorageProvider(storage.MusicProvider()) {
    // A copy, so the shuffle leaves the configuration's own order alone.
    std::vector<AssetRef<MusicClipSo>> clips = configuration.Clips();
    Shuffle(clips);
    _stagesMusicClips.assign(clips.begin(), clips.end());
    Current() = this;
}

MusicService::~MusicService() {
    // A newer service may have taken the place already, and its pointer must outlast this one.
    if (Current() == this) Current() = nullptr;
}

MusicService* MusicService::Instance() {
    return Current();
}

MusicClipSo& MusicService::GetNextStageClip() {
    // Dealing never shrinks the queue, so it is empty only if there were no clips at construction.
    if (_stagesMusicClips.empty()) {
        Log::Error("Not enough music clips");
        if (_configuration.Clips().empty()) throw Error("Collection is empty");
        return *_configuration.Clips().front();
    }
    // Held by value, since pop_front destroys the queue's own element. From A, B, C this returns A
    // and leaves B, C, A.
    const AssetRef<MusicClipSo> clip = _stagesMusicClips.front();
    _stagesMusicClips.pop_front();
    _stagesMusicClips.push_back(clip);
    _musicStorageProvider.AddToFoundMusicClips(clip->ClipId);
    return *clip;
}

MusicClipSo& MusicService::GetStageClip(MusicClipSo& own) {
    _musicStorageProvider.AddToFoundMusicClips(own.ClipId);
    return own;
}

bool MusicService::DidFindClip(const MusicClipSo& clip) const {
    return _musicStorageProvider.DidFindMusicClip(clip.ClipId);
}

} // namespace dravelund
