#pragma once

#include "platform/audio_device.h"

#include <filesystem>

struct stb_vorbis;

// Audio files as samples. A file that is missing or malformed throws, naming itself.
namespace dravelund::engine {

// 16-bit PCM, mono or stereo.
platform::Samples ReadWav(const std::filesystem::path& file);

// Throws, naming the file, unless it is a whole Ogg stream: each page as its checksum says, in order, and nothing past
// the last. A decoder passes a damaged page by without a word, so this is what finds damage past the first pages.
void CheckOggPages(const std::filesystem::path& file);

class VorbisStream {
public:
    explicit VorbisStream(const std::filesystem::path& file);
    VorbisStream(const VorbisStream&) = delete;
    ~VorbisStream();

    double Seconds() const;
    // Up to that many frames. At the end it gives none, unless it is to loop.
    platform::Samples Read(int frames, bool loop);

private:
    stb_vorbis* _decoder;
};

} // namespace dravelund::engine
