/*
 * Plays a clip from a place in the scene. Play and PlayDelayed only note the clip and enlist the
 * source; from then on AudioOutput calls Advance each frame, which waits out the delay, updates
 * the channel and moves the time on. The source keeps its own time, so a sound without a voice
 * ends when an audible one would. A set _playing is what marks it as playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/channel.h"
#include "engine/scene/template.h"

namespace dravelund::engine {
namespace {

float Rolloff(const AudioSettings& settings, float distance) {
    if (distance <= settings.MinDistance) return 1;
    if (settings.RolloffMode == AudioRolloffMode::Linear)
        return 1 - InverseLerp(settings.MinDistance, settings.MaxDistance, distance);
    // Falls off with the inverse of the distance and stays level past the maximum: from 1 to 10, a
    // distance of 4 gives 0.25 and one of 20 still gives 0.1.
    return settings.MinDistance / std::min(distance, settings.MaxDistance);
}

ChannelMix MixOf(const AudioSource& source) {
    const AudioSettings& settings = source.Settings;
    ChannelMix mix{.Gain = settings.Mute ? 0 : source.Volume,
                   .Pitch = settings.Pitch,
                   .Pan = settings.PanStereo,
                   .Loop = source.Loop};
    if (source.Output) mix.Gain *= source.Output->Gain();
    // Muted and not closed, so the source keeps its voice.
    if (!AudioOutput::Get().Hears(source.Output.Get())) mix.Gain = 0;
    if (!settings.IgnoreListenerVolume) mix.Gain *= AudioListener::Volume();
    if (settings.SpatialBlend > 0) {
        const Vec2 offset = source.GetTransform().Position2D() - AudioListener::Position();
        // The sideways part of the direction, from -1 to 1. A spread of 0 keeps all of it, 90
        // half, and 180 or more puts the sound in the middle.
        const float side = Normalized(offset).x * Clamp01(1 - settings.Spread / 180.f);
        // At a blend of 0.5, a rolloff of 0.5 lowers the gain to just 0.75.
        mix.Gain *= Lerp(1.f, Rolloff(settings, Length(offset)), settings.SpatialBlend);
        mix.Pan = Lerp(mix.Pan, side, settings.SpatialBlend);
    }
    return mix;
}

} // namespace

void AudioSettings::Describe(Fields& fields) {
    fields("mute", Mute);
    fields("pitch", Pitch).Positive();
    fields("panStereo", PanStereo).Between(-1, 1);
    fields("spatialBlend", SpatialBlend).Between(0, 1);
    fields("rolloffMode", RolloffMode);
    fields("minDistance", MinDistance).Positive();
    fields("maxDistance", MaxDistance).Positive();
    fields("spread", Spread).Between(0, 360);
    fields("ignoreListenerVolume", IgnoreListenerVolume);
    fields("ignoreListenerPause", IgnoreListenerPause);
    fields("reverbZoneMix", ReverbZoneMix);
    fields("dopplerLevel", DopplerLevel);
    fields("bypassEffects", BypassEffects);
    fields("bypassListenerEffects", BypassListenerEffects);
    fields("bypassReverbZones", BypassReverbZones);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clip", Clip);
    fields("output", Output);
    fields("volume", Volume).Between(0, 1);
    fields("loop", Loop);
    fields("playOnAwake", PlayOnAwake);
    fields("priority", Priority).Between(0, 256);
    Settings.Describe(fields);
    fields.Operation("Play", [this] { Play(); });
    fields.Operation("Stop", [this] { Stop(); });
}

void AudioSource::OnEnable() {
    if (PlayOnAwake) Play();
}

void AudioSource::Play() {
    // Resumes only if the paused clip is still the chosen one; otherwise it starts from the
    // beginning.
    if (_paused && _playing == Clip)
        _paused = false;
    else
        PlayDelayed(0);
}

void AudioSource::PlayDelayed(float seconds) {
    // Before the checks, so that a call that can't start anything still ends what was playing.
    Stop();
    if (!Clip || !Enabled() || !GetObject().ActiveInHierarchy()) return;
    _playing = Clip;
    _delay = seconds;
    AudioOutput::Get().Enlist(*this);
}

void AudioSource::Pause() {
    // Without a playing clip there is nothing to pause, and a later Play starts afresh.
    _paused = static_cast<bool>(_playing);
}

void AudioSource::Stop() {
    _playing = nullptr;
    _channel.reset();
    _paused = false;
    _time = 0;
}

void AudioSource::Advance(float seconds) {
    const bool paused = _paused || (AudioListener::IsPaused() && !Settings.IgnoreListenerPause);
    if (_delay > 0) {
        if (!paused) _delay -= seconds;
        // The frame that uses up the delay makes no sound yet; the clip begins with the next one.
        return;
    }
    // Before the time moves, as Sound takes a time of 0 to be the start. It is called while paused
    // too, so that the channel hears of the pause.
    Sound(paused);
    if (paused) return;

    // At a pitch of 2 a clip of 3 s is over after 1.5 s. A negative pitch leaves the time where it
    // is.
    _time += seconds * std::max(Settings.Pitch, 0.f);
    if (_time < _playing->Length()) return;
    // A clip without length can't loop, as fmod by zero gives NaN. Otherwise the overshoot is
    // kept: 3.2 s into a clip of 3 s becomes 0.2 s.
    if (Loop && _playing->Length() > 0) {
        _time = std::fmod(_time, _playing->Length());
    } else {
        // Handed over first, because Stop would close the channel and cut off its end.
        AudioOutput::Get().LetRingOut(std::move(_channel));
        Stop();
    }
}

void AudioSource::Sound(bool paused) {
    // A sound that found no voice at its start stays unheard, but a loop takes the next one to come free.
    if (!_channel && !paused && (_time == 0 || Loop)) _channel = AudioOutput::Get().OpenChannel(*_playing, Priority);
    // The mix is worked out anew on each call, so changes of volume, group or place are heard
    // while the clip plays.
    if (_channel) _channel->Update(MixOf(*this), paused);
}

} // namespace dravelund::engine
