#pragma once

#include "engine/audio/decoding.h"

#include <optional>

namespace dravelund::engine {

struct ChannelMix {
    float Gain = 1, Pitch = 1, Pan = 0;
    bool Loop = false;
};

// One clip sounding on the device: a buffer, or a Vorbis file that it decodes a little ahead of what is heard.
class Channel {
public:
    explicit Channel(const platform::AudioBuffer& buffer) : _voice(&buffer) {}
    explicit Channel(const std::filesystem::path& vorbisFile) : _stream(std::in_place, vorbisFile) {}

    // Once a frame. The first call that is not paused starts it.
    void Update(const ChannelMix& mix, bool paused);
    bool HasEnded() const { return _voice.HasEnded(); }

private:
    void Feed(bool loop);

    platform::Voice _voice;
    std::optional<VorbisStream> _stream;
};

} // namespace dravelund::engine
