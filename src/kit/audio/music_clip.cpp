/*
 * Reads a music track's fields from content and turns down a track whose id, title key or artist
 * is blank.
 */
#include "kit/audio/music_clip.h"

#include "engine/content/fields.h"
#include "kit/audio/audio_clip_data.h"

#include <algorithm>
#include <cctype>

namespace dravelund {

void MusicClipSo::Describe(Fields& fields) {
    fields("clipId", _clipId).Required();
    fields("clipName", _clipName).Required();
    fields("artistName", _artistName).Required();
    fields("audioClipRef", _audioClipRef).Required();
    fields.Check([this] { return ValidateData(); }, "needs an id, a name and an artist");
}

bool MusicClipSo::ValidateData() const {
    const auto filled = [](const std::string& text) {
        // A char may be negative in UTF-8 text, and isspace is undefined for that, so each letter
        // comes in as unsigned.
        return std::ranges::any_of(text, [](unsigned char letter) { return !std::isspace(letter); });
    };
    return filled(_clipId) && filled(_clipName.GetKey()) && filled(_artistName);
}

} // namespace dravelund
