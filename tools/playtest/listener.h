#pragma once

#include "platform/audio_device.h"
#include "playtest/session.h"

#include <span>

namespace dravelund::playtest {

// Levels in dBFS, where full scale is 1, and the loudness as a listener hears it, in LUFS: each channel weighted by the
// ear's K curve (the head's lift of the highs, and no weight to the rumble under 40 Hz), its power taken over blocks of
// 0.4 s, and the blocks of silence and those 10 LU under the rest left out. A 1 kHz tone at -20 dBFS in both channels
// reads -20 LUFS.
struct Levels {
    double Rms = 0, Peak = 0, Loudness = 0;
};
// Left and right interleaved, at `rate` samples a second.
Levels LevelsOf(std::span<const float> samples, int rate = platform::AudioDevice::Rate);

// Renders everything that a session sounds, on its virtual time, through a loopback device: from each launch until the
// game quits, with the silence of a quit left out.
class Listener {
public:
    // Only what goes through these mixer groups is heard, or all when there are none.
    Listener(Session& session, std::vector<std::string> groups);

    // Left and right interleaved, at the device's rate.
    const std::vector<float>& Heard() const { return _heard; }
    // A stereo WAV file of 32-bit floats, in which what clips shows as beyond full scale.
    void Write(const std::filesystem::path& file) const;

private:
    void Open();
    void Render();

    Owner _subscriptions;
    Session& _session;
    std::vector<std::string> _groups;
    platform::AudioDevice* _device = nullptr;
    bool _groupsChecked = false;
    double _renderedUntil = 0;
    std::vector<float> _heard;
};

} // namespace dravelund::playtest
