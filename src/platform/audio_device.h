#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace dravelund::platform {

// 16-bit samples, one channel or two interleaved.
struct Samples {
    std::vector<std::int16_t> Values;
    int Channels = 1;
    int Rate = 44100;
};

// Where sound goes. There is one at a time, and it must outlive its buffers and voices.
class AudioDevice {
public:
    static constexpr int Rate = 44100;

    // Null when the machine has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    // One that plays only when Render asks it to.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    // The next frames of a loopback device, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

// A whole sound, on the device.
class AudioBuffer {
public:
    explicit AudioBuffer(const Samples& samples);
    AudioBuffer(const AudioBuffer&) = delete;
    ~AudioBuffer();

private:
    friend class Voice;
    unsigned _id = 0;
};

// One thing sounding: a buffer, which must outlive it, or a stream of pieces. It starts paused.
class Voice {
public:
    // The highest gain that a voice is mixed at: 24 dB over its samples.
    static constexpr float MaxGain = 16;

    explicit Voice(const AudioBuffer* buffer = nullptr);
    Voice(const Voice&) = delete;
    ~Voice();

    // Pan runs from -1 (left) to 1 and moves only sounds of one channel.
    void SetMix(float gain, float pitch, float pan);
    // Only for a buffer.
    void SetLoop(bool loop);
    void SetPaused(bool paused);
    // It has played all that it was given.
    bool HasEnded() const;

    // A stream that ran dry goes on when it is next unpaused.
    void Queue(const Samples& piece);
    // Drops the pieces that have been played, and counts the rest.
    int PiecesLeft();

private:
    unsigned _id = 0;
    std::vector<std::unique_ptr<AudioBuffer>> _pieces;
};

} // namespace dravelund::platform
