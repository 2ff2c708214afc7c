#pragma once

#include "engine/content/asset.h"

#include <filesystem>

namespace dravelund::engine {

// A sound or a tune in a file, which is not read until a device plays it. Every cooked one is an asset, at its address
// below sound/ or music/.
class AudioClip : public Asset {
public:
    AudioClip(std::filesystem::path file, float seconds) : _file(std::move(file)), _length(seconds) {}

    // Makes the clips that `folder`/audio.index lists loadable. The index is read when the first is asked for.
    static void MountCooked(const std::filesystem::path& folder);
    // Every file that `folder`/audio.index lists is there, and every tune is whole (each of its pages matches its
    // checksum), opens, decodes and lasts as long as the index says. The first that fails throws, naming its file.
    static void CheckCooked(const std::filesystem::path& folder);
    // A WAV file that was not cooked. Throws when it can't be read.
    static AssetRef<AudioClip> FromWav(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return _file; }
    // In seconds.
    float Length() const { return _length; }
    // Decoded piece by piece as it plays.
    bool IsStreamed() const { return _file.extension() == ".ogg"; }

private:
    std::filesystem::path _file;
    float _length;
};

} // namespace dravelund::engine
