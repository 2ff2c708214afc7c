/*
 * Plays sound through OpenAL, either to the speakers or into memory when Render is called. Calls
 * such as alGenSources name no device but act on the current context, so Handles::Open has to
 * succeed before a buffer or voice is made. A voice plays one buffer that it borrows, or a stream:
 * Queue adds pieces that it owns, and PiecesLeft frees those already played.
 */
#include "platform/audio_device.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace dravelund::platform {
namespace {

int Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

} // namespace

struct AudioDevice::Handles {
    // Null when either the device or its context is not to be had.
    static std::unique_ptr<Handles> Open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        auto handles = std::make_unique<Handles>();
        // Owned from here on, so the failed return below closes the device too.
        handles->Device = device;
        // Keys and values in pairs, ended by a zero, which is why these come after the caller's
        // own.
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
        handles->Context = alcCreateContext(device, attributes.data());
        if (!handles->Context || !alcMakeContextCurrent(handles->Context)) return nullptr;
        // Position serves only for panning, so distance must not change the loudness.
        alDistanceModel(AL_NONE);
        return handles;
    }

    ~Handles() {
        // A context may not be destroyed while it is current, nor a device closed while it still
        // has one.
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        alcCloseDevice(Device);
    }

    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
};

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    auto handles = Handles::Open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<AudioDevice>(handles ? new AudioDevice(std::move(handles)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    auto handles =
        Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                           ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, Rate});
    if (!handles) throw std::runtime_error("Cannot open a loopback audio device");
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two floats a frame, as OpenLoopback asks for stereo: 512 frames fill 1024.
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(_handles->Device, samples.data(), frames);
    return samples;
}

AudioBuffer::AudioBuffer(const Samples& samples) {
    alGenBuffers(1, &_id);
    alBufferData(_id, samples.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.Values.data(),
                 static_cast<ALsizei>(std::span(samples.Values).size_bytes()), samples.Rate);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &_id);
}

Voice::Voice(const AudioBuffer* buffer) {
    alGenSources(1, &_id);
    alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // A voice may be mixed louder than its samples, as a group's trim asks.
    alSourcef(_id, AL_MAX_GAIN, MaxGain);
    if (buffer) alSourcei(_id, AL_BUFFER, static_cast<ALint>(buffer->_id));
}

Voice::~Voice() {
    // This runs before the members are destroyed, so the pieces are no longer attached when their
    // buffers are deleted.
    alDeleteSources(1, &_id);
}

void Voice::SetMix(float gain, float pitch, float pan) {
    alSourcef(_id, AL_GAIN, std::max(gain, 0.f));
    alSourcef(_id, AL_PITCH, std::max(pitch, 0.01f));
    pan = std::clamp(pan, -1.f, 1.f);
    // A point on the unit circle before the listener: pan 0.6 gives (0.6, 0, -0.8).
    alSource3f(_id, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

void Voice::SetLoop(bool loop) {
    alSourcei(_id, AL_LOOPING, loop);
}

void Voice::SetPaused(bool paused) {
    const int state = Query(_id, AL_SOURCE_STATE);
    if (paused && state == AL_PLAYING) alSourcePause(_id);
    // A stopped voice is left alone, as playing it would start it over.
    if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(_id);
}

bool Voice::HasEnded() const {
    return Query(_id, AL_SOURCE_STATE) == AL_STOPPED;
}

void Voice::Queue(const Samples& piece) {
    if (HasEnded()) {
        // Played pieces go first, while the source still counts them as processed; the rewind then
        // makes it AL_INITIAL, which SetPaused can start.
        PiecesLeft();
        alSourceRewind(_id);
    }
    alSourceQueueBuffers(_id, 1, &_pieces.emplace_back(std::make_unique<AudioBuffer>(piece))->_id);
}

int Voice::PiecesLeft() {
    for (int played = Query(_id, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(_id, 1, &piece);
        // Pieces are unqueued oldest first, so the one just released is at the front.
        _pieces.erase(_pieces.begin());
    }
    return static_cast<int>(_pieces.size());
}

} // namespace dravelund::platform
