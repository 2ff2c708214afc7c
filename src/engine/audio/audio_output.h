#pragma once

#include "engine/base/ref.h"
#include "platform/audio_device.h"

#include <unordered_map>

namespace dravelund::engine {

class AudioClip;
class AudioMixerGroup;
class AudioSource;
class Channel;

// Moves the playing sources on each frame, and shares the device's voices among them. Until it is given a device they
// all play silently.
class AudioOutput : public Owner {
public:
    static constexpr int MaxVoices = 64;

    static AudioOutput& Get();
    AudioOutput();
    ~AudioOutput() override;

    // Opens the machine's device, or says in the log that there is none.
    void OpenSpeakers();
    // At most once.
    void SetDevice(std::unique_ptr<platform::AudioDevice> device);
    // For measuring a part of the mix: from now on only what goes through these groups is heard, or all when empty.
    // The others keep their voices, so that the parts of one mix add up to it.
    void HearOnly(std::vector<std::string> groupNames) { _heard = std::move(groupNames); }
    bool Hears(const AudioMixerGroup* group) const;

private:
    friend class AudioSource;

    void Enlist(AudioSource& source);
    // Null without a device, or when every voice serves something as important.
    std::unique_ptr<Channel> OpenChannel(const AudioClip& clip, int priority);
    // The device runs a little behind the engine's clock, and would otherwise lose the end of every sound.
    void LetRingOut(std::unique_ptr<Channel> channel);

    void Update();
    bool MakeRoom(int priority);

    std::unique_ptr<platform::AudioDevice> _device;
    std::unordered_map<const AudioClip*, platform::AudioBuffer> _buffers;
    std::vector<std::unique_ptr<Channel>> _ringingOut;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<std::string> _heard;
};

// Adds the audio types and the cooked clips to the content.
void InstallAudio();

} // namespace dravelund::engine
