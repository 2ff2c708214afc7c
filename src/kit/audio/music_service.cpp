/*
 * Deals the stage tracks in a shuffled rotation and records in the save each track that counts as
 * found. The configuration checks its lists on loading, the constructor shuffles a copy of the
 * stage list, and each request then turns that queue by one. The service holds its configuration
 * and storage by reference, so both must outlive it.
 */
#include "kit/audio/music_service.h"

#include "core/utils/sampling.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "kit/audio/music_clip.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/storage/storage_service.h"

#include <algorithm>

namespace dravelund {
namespace {

MusicService*& Current() {
    return PerApplication<MusicService*, MusicService>();
}

} // namespace

void MusicServiceConfiguration::Describe(Fields& fields) {
    fields("musicClips", _musicClips).Required();
    fields("stageClips", _stageClips);
}

void MusicServiceConfiguration::OnLoaded() {
    for (const AssetRef<MusicClipSo>& clip : _stageClips)
        if (std::ranges::find(_musicClips, clip) == _musicClips.end())
            throw Error("The stage track " + clip->Address() + " is not among the music clips");
}

const std::vector<AssetRef<MusicClipSo>>& MusicServiceConfiguration::StageClips() const {
    // An empty stage list puts all music clips in the rotation.
    return _stageClips.empty() ? _musicClips : _stageClips;
}

MusicService::MusicService(const MusicServiceConfiguration& configuration, IStorageService& storage)
    : _configuration(configuration),
      _musicStorageProvider([&storage]() -> MusicStorageProvider& { return storage.MusicProvider(); }) {
    std::vector<AssetRef<MusicClipSo>> clips = configuration.StageClips();
    Shuffle(clips);
    _stagesMusicClips.assign(clips.begin(), clips.end());
    Current() = this;
}

MusicService::~MusicService() {
    // A service made later may have taken the place already, and then it must stay.
    if (Current() == this) Current() = nullptr;
}

MusicService* MusicService::Instance() {
    return Current();
}

MusicClipSo& MusicService::GetNextStageClip() {
    if (_stagesMusicClips.empty()) {
        Log::Error("Not enough music clips");
        if (_configuration.StageClips().empty()) throw Error("Collection is empty");
        // This fallback leaves the save alone: the track is not recorded as found.
        return *_configuration.StageClips().front();
    }
    // Copied, not referenced, because pop_front destroys the queue's own element. From A, B, C
    // this deals A and leaves B, C, A, so no track repeats until the others have played.
    const AssetRef<MusicClipSo> clip = _stagesMusicClips.front();
    _stagesMusicClips.pop_front();
    _stagesMusicClips.push_back(clip);
    _musicStorageProvider().AddToFoundMusicClips(clip->ClipId());
    return *clip;
}

MusicClipSo& MusicService::GetStageClip(MusicClipSo& own) {
    AddFoundClip(own);
    return own;
}

void MusicService::AddFoundClip(const MusicClipSo& clip) {
    _musicStorageProvider().AddToFoundMusicClips(clip.ClipId());
}

bool MusicService::DidFindClip(const MusicClipSo& clip) const {
    return _musicStorageProvider().DidFindMusicClip(clip.ClipId());
}

} // namespace dravelund
