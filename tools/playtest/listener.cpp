#include "playtest/listener.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/content/content.h"
#include "platform/files.h"

#include <cmath>

namespace dravelund::playtest {
namespace {

using platform::AudioDevice;

constexpr const char* Mixer = "audio/mixer/mixer";

void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte)
        bytes += static_cast<char>(value >> (8 * byte) & 0xff);
}

double Decibels(double value) {
    return 20 * std::log10(std::max(value, 1e-10));
}

} // namespace

Levels LevelsOf(std::span<const float> samples) {
    double energy = 0, peak = 0;
    for (const float sample : samples) {
        energy += double{sample} * sample;
        peak = std::max<double>(peak, std::abs(sample));
    }
    return {Decibels(std::sqrt(energy / std::max<std::size_t>(samples.size(), 1))), Decibels(peak)};
}

Listener::Listener(Session& session, std::vector<std::string> groups) : _session(session), _groups(std::move(groups)) {
    _session.Launching.Subscribe(&_subscriptions, [this] { Open(); });
    _session.AfterFrame.Subscribe(&_subscriptions, [this] { Render(); });
}

void Listener::Open() {
    auto device = AudioDevice::OpenLoopback();
    _device = device.get();
    AudioOutput::Get().SetDevice(std::move(device));
    AudioOutput::Get().HearOnly(_groups);
    _renderedUntil = _session.Clock().Seconds();
}

void Listener::Render() {
    // The device goes with the application that owns it.
    if (!_session.IsRunning()) return;
    // A misspelt group would be heard as silence.
    if (!std::exchange(_groupsChecked, true))
        for (const std::string& group : _groups)
            if (!Content::Load<AudioMixer>(Mixer)->Find(group)) throw Error("The mixer has no group {0}", group);
    const double now = _session.Clock().Seconds();
    const int frames = static_cast<int>(std::lround((now - _renderedUntil) * AudioDevice::Rate));
    if (frames <= 0) return;
    _renderedUntil += static_cast<double>(frames) / AudioDevice::Rate;
    const std::vector<float> samples = _device->Render(frames);
    _heard.insert(_heard.end(), samples.begin(), samples.end());
}

void Listener::Write(const std::filesystem::path& file) const {
    constexpr std::uint32_t Float = 3, Channels = 2, Bytes = 4;
    const auto size = static_cast<std::uint32_t>(_heard.size() * Bytes);
    std::string wav = "RIFF";
    Append(wav, 36 + size, 4);
    wav += "WAVEfmt ";
    Append(wav, 16, 4);
    Append(wav, Float, 2);
    Append(wav, Channels, 2);
    Append(wav, AudioDevice::Rate, 4);
    Append(wav, AudioDevice::Rate * Channels * Bytes, 4);
    Append(wav, Channels * Bytes, 2);
    Append(wav, 8 * Bytes, 2);
    wav += "data";
    Append(wav, size, 4);
    wav.append(reinterpret_cast<const char*>(_heard.data()), size);
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path());
    platform::WriteFileSafely(file, wav);
}

} // namespace dravelund::playtest
