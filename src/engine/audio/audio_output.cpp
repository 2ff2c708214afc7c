/*
 * Advances the playing sources once a frame and decides which of them get one of the limited
 * voices. A source enlists itself when it starts, asks for a channel when it is advanced, and
 * drops off the list after it has stopped. Channels of finished sounds move to a separate list
 * until they have played out.
 */
#include "engine/audio/audio_output.h"

#include "engine/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/channel.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/time.h"

namespace dravelund::engine {

AudioOutput& AudioOutput::Get() {
    return PerApplication<AudioOutput>();
}

AudioOutput::AudioOutput() {
    // The layout phase comes after the late updates, so sources are heard from where they moved to
    // in this frame.
    Application::On(FramePhase::Layout).Subscribe(this, &AudioOutput::Update);
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::OpenSpeakers() {
    SetDevice(platform::AudioDevice::OpenSpeakers());
    if (!_device) Log::Warning("There is no audio device: playing silently");
}

void AudioOutput::SetDevice(std::unique_ptr<platform::AudioDevice> device) {
    if (_device) throw Error("There is an audio device already");
    _device = std::move(device);
}

bool AudioOutput::Hears(const AudioMixerGroup* group) const {
    // Once groups are named, a source without a group is not heard.
    if (_heard.empty()) return true;
    return group && std::ranges::any_of(_heard, [group](const std::string& name) { return group->IsWithin(name); });
}

void AudioOutput::Enlist(AudioSource& source) {
    // The flag keeps a source that is restarted while still on the list from being advanced twice
    // a frame.
    if (!std::exchange(source._listed, true)) _sources.emplace_back(source);
}

std::unique_ptr<Channel> AudioOutput::OpenChannel(const AudioClip& clip, int priority) {
    if (!_device || !MakeRoom(priority)) return nullptr;
    if (clip.IsStreamed()) return std::make_unique<Channel>(clip.File());
    // Read once per clip and kept, so playing a sound again does not go back to the file.
    if (!_buffers.contains(&clip)) _buffers.emplace(&clip, ReadWav(clip.File()));
    return std::make_unique<Channel>(_buffers.at(&clip));
}

bool AudioOutput::MakeRoom(int priority) {
    int sounding = 0;
    AudioSource* weakest = nullptr;
    for (const Ref<AudioSource>& source : _sources) {
        if (!source || !source->_channel) continue;
        ++sounding;
        // A higher number matters less. The search starts from the newcomer's own priority and
        // needs a strictly higher one: a newcomer at 128 can displace a source at 200, but not
        // another at 128.
        if (source->Priority > (weakest ? weakest->Priority : priority)) weakest = source.Get();
    }
    if (sounding < MaxVoices) return true;
    // The source loses its voice but plays on silently; if it loops, it asks for another.
    if (weakest) weakest->_channel.reset();
    return weakest != nullptr;
}

void AudioOutput::LetRingOut(std::unique_ptr<Channel> channel) {
    // These don't count towards the voices in MakeRoom but have the same limit of their own.
    // Beyond it the channel is closed at once.
    if (channel && _ringingOut.size() < MaxVoices) _ringingOut.push_back(std::move(channel));
}

void AudioOutput::Update() {
    std::erase_if(_ringingOut, [](const auto& channel) { return channel->HasEnded(); });
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a source that plays on may start another.
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        // Fetched by index again on each turn, because the list may have been reallocated. A
        // source added meanwhile is advanced in this same pass.
        AudioSource* source = _sources[i].Get();
        if (!source) continue;
        // A source that throws is stopped, or it would fail again on the next frame.
        if (source->_playing && !Guarded([&] { source->Advance(Time::UnscaledDelta()); })) source->Stop();
    }
    // Clearing the flag along with the entry lets the source enlist again later. A paused source
    // still has its clip in _playing and stays.
    std::erase_if(_sources, [](const Ref<AudioSource>& source) {
        if (source) source->_listed = static_cast<bool>(source->_playing);
        return !source || !source->_listed;
    });
}

void InstallAudio() {
    Types::Add<AudioListener, AudioMixer, AudioMixerGroup, AudioSource>();
    AudioClip::MountCooked(Application::CookedFolder());
}

} // namespace dravelund::engine
