/*
 * Binds a track's four content fields, each of them required; the id is what the music service
 * records as found.
 */
#include "presentation/audio/music_clip.h"

#include "engine/content/fields.h"
#include "presentation/audio/audio_clip_data.h"

namespace dravelund {

void MusicClipSo::Describe(Fields& fields) {
    fields("clipId", ClipId).Required();
    fields("clipName", ClipName).Required();
    fields("artistName", ArtistName).Required();
    fields("audioClipRef", AudioClipRef).Required();
}

} // namespace dravelund
