/*
 * Checks how long sources play and what the mix sounds like. The first fixture has no device, so
 * playback follows the engine clock and is counted in frames. The second gives AudioOutput a
 * loopback device, renders a sixtieth of a second of sound after each engine frame, and measures
 * peaks and pitch. Its tests change a source, a group or the listener between two calls of Listen
 * and compare the results.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "support/app_test.h"
#include "support/tones.h"

namespace dravelund {
namespace {

class AudioSourceTest : public AppTest {
protected:
    // Writes a tone as a file, loads it and puts it on a new object. Pitch and length are part of
    // the file name, so different tones do not overwrite each other. A tone of 0 hertz is silence
    // that still takes up a voice.
    AudioSource& NewSource(float seconds, float hertz = 440) {
        const std::string file = Format("{0}-{1}.wav", hertz, seconds);
        Data.Write(file, ToneWav(hertz, seconds));
        AudioSource& source = GameObject::Create("Source").AddComponent<AudioSource>();
        source.Clip = AudioClip::FromWav(Data.Path() / file);
        return source;
    }
    int FramesToEnd(const AudioSource& source) {
        return RunUntil([&] { return !source.IsPlaying(); });
    }
};

TEST_F(AudioSourceTest, FollowsTheEngineClockWithoutADevice) {
    TestClock->SetStep(0.125);
    AudioSource& source = NewSource(1);
    source.Play();
    EXPECT_EQ(FramesToEnd(source), 8);

    source.Settings.Pitch = 2;
    source.PlayDelayed(0.25f);
    // The delay runs at the clock's pace, 2 frames of 0.125 seconds, whatever the pitch. At double
    // pitch the clip of one second takes half a second, 4 frames.
    EXPECT_EQ(FramesToEnd(source), 2 + 4);

    source.Play();
    RunFrames();
    source.Pause();
    RunFrames(20);
    source.Play();
    // One of the 4 frames was played before the pause. Play goes on from there, and the 20 paused
    // frames do not count.
    EXPECT_EQ(FramesToEnd(source), 3);

    source.Loop = true;
    source.Play();
    RunFrames(20);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, RefusesWhatIsNotAWavFile) {
    // A bare first tag, a real file cut off after 30 bytes, and bytes without any structure. The
    // error has to name the file in each case.
    for (const std::string& bytes : {std::string("RIFF"), ToneWav(440, 1).substr(0, 30), std::string(99, '\xff')}) {
        Data.Write("bad.wav", bytes);
        EXPECT_THAT(ErrorOf([&] { AudioClip::FromWav(Data.Path() / "bad.wav"); }), testing::HasSubstr("bad.wav"));
    }
}

class LoopbackTest : public AudioSourceTest {
protected:
    struct Heard {
        float Left = 0, Right = 0, Hertz = 0;
    };

    LoopbackTest() {
        auto device = platform::AudioDevice::OpenLoopback();
        // Taken before the move below, which hands the device over to AudioOutput. This pointer
        // does not own it and is good only as long as AudioOutput keeps the device.
        _device = device.get();
        AudioOutput::Get().SetDevice(std::move(device));
    }

    std::vector<float> RenderFrames(int frames) {
        std::vector<float> all;
        while (frames-- > 0) {
            RunFrames();
            // Renders just as much sound as one frame lasts, so that the device and the engine
            // clock stay in step.
            std::ranges::copy(_device->Render(platform::AudioDevice::Rate / 60), std::back_inserter(all));
        }
        return all;
    }

    // The peaks and the pitch of half a second, once the faders have settled.
    Heard Listen() {
        RenderFrames(3);
        const std::vector<float> samples = RenderFrames(30);
        Heard heard;
        // Left and right samples alternate. The loop starts at the second pair because it looks
        // back at the left sample before. Each rise through zero is one cycle, and in half a
        // second that is worth 2 hertz, so the pitch comes in steps of 2 and the tests allow 3.
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.Left = std::max(heard.Left, samples[i]);
            heard.Right = std::max(heard.Right, samples[i + 1]);
            if (samples[i - 2] < 0 && samples[i] >= 0) heard.Hertz += 2;
        }
        return heard;
    }

private:
    platform::AudioDevice* _device;
};

TEST_F(LoopbackTest, PitchAndGroupVolumesAreHeard) {
    AudioSource& source = NewSource(1);
    source.Output = Content::Load<AudioMixerGroup>("audio/mixer/Sfx");
    source.Loop = true;
    source.Play();
    const Heard full = Listen();
    EXPECT_NEAR(full.Hertz, 440, 3);
    EXPECT_GT(full.Left, 0.1f);

    source.Settings.Pitch = 1.5f;
    // Sfx lies under Master, so their decibels add up: -6 - 14 = -20, a tenth of the amplitude.
    // Music is not on this path, and its -80 must make no difference.
    source.Output->Decibels = -6;
    Content::Load<AudioMixerGroup>("audio/mixer/Master")->Decibels = -14;
    Content::Load<AudioMixerGroup>("audio/mixer/Music")->Decibels = -80;
    const Heard quiet = Listen();
    EXPECT_NEAR(quiet.Hertz, 660, 3);
    EXPECT_NEAR(quiet.Left / full.Left, 0.1f, 0.003f);

    source.Pause();
    EXPECT_LT(Listen().Left, 1e-4f);
    source.Play();
    EXPECT_NEAR(Listen().Left, quiet.Left, 1e-3f);
    // As a mere factor, -80 decibels would leave a ten-thousandth of the level. The limit below is
    // tighter than that and asks for real silence.
    source.Output->Decibels = -80;
    EXPECT_LT(Listen().Left, 1e-6f);
}

// A trim lifts a group over its fader, louder than the samples themselves, and a fader at silence stays silent.
TEST_F(LoopbackTest, AGroupsTrimAddsToItsFader) {
    WriteContent("trimmed", "{type: AudioMixerGroup, trim: 6}");
    AudioSource& source = NewSource(1);
    source.Loop = true;
    source.Play();
    const float plain = Listen().Left;
    source.Output = Content::Load<AudioMixerGroup>("trimmed");
    // 6 decibels are a factor of 10^(6 / 20), about 1.995.
    EXPECT_NEAR(Listen().Left / plain, 2, 0.02f);
    source.Output->Decibels = -12;
    // -12 + 6 = -6 decibels, about half.
    EXPECT_NEAR(Listen().Left / plain, 0.5f, 0.01f);
    source.Output->Decibels = AudioMixerGroup::SilentDecibels;
    EXPECT_LT(Listen().Left, 1e-6f);
}

TEST_F(LoopbackTest, APartOfTheMixIsHeardByItself) {
    AudioSource& effect = NewSource(3);
    effect.Output = Content::Load<AudioMixerGroup>("audio/mixer/Sfx");
    effect.Play();
    const float whole = Listen().Left;
    // Each row lists the groups to hear and whether an effect in Sfx is then audible. Master takes
    // in the groups below it, and an empty list lets everything through.
    const std::vector<std::pair<std::vector<std::string>, bool>> cases{
        {{"Music"}, false}, {{"Music", "Sfx"}, true}, {{"Master"}, true}, {{}, true}};
    for (const auto& [groups, heard] : cases) {
        AudioOutput::Get().HearOnly(groups);
        EXPECT_NEAR(Listen().Left, heard ? whole : 0, 1e-4f) << testing::PrintToString(groups);
    }
    // A source without a group does not belong to Master either, so choosing Master leaves it out.
    effect.Output = nullptr;
    AudioOutput::Get().HearOnly({"Master"});
    EXPECT_LT(Listen().Left, 1e-4f);
}

TEST_F(LoopbackTest, CookedMusicStreamsOnPastItsEndOnlyWhenItLoops) {
    AudioSource& source = GameObject::Create("Music").AddComponent<AudioSource>();
    source.Clip = Content::Load<AudioClip>("music/menu");
    // Ten times the speed brings the end of a long track within reach of the test.
    source.Settings.Pitch = 10;
    for (const bool loop : {true, false}) {
        source.Loop = loop;
        source.Play();
        EXPECT_GT(Listen().Left, 0.01f);
        // This many frames last for one full pass at that speed. With the half second already
        // heard by Listen, playback is past the end, and only a loop still sounds.
        RenderFrames(ToInt(source.Clip->Length() / 10 * 60));
        EXPECT_EQ(Listen().Left > 0.01f, loop);
        EXPECT_EQ(source.IsPlaying(), loop);
    }
}

TEST_F(LoopbackTest, APlacedSourceIsHeardFromItsSideAndFades) {
    AudioSource& source = NewSource(5);
    source.Settings = {.SpatialBlend = 1, .MinDistance = 2};
    source.Play();
    Transform& ears = GameObject::Create("Ears").AddComponent<AudioListener>().GetTransform();
    ears.SetPosition2D({-2, 0});
    // The source is 2 units to the right of the ears, which is its MinDistance, so it is still at
    // full level.
    const Heard near = Listen();
    EXPECT_GT(near.Right, 4 * near.Left);
    ears.SetPosition2D({8, 0});
    // Now it is 8 units away on the left, and the level falls to 2 / 8 of the earlier one. That is
    // why the left ear is compared with the right one from before.
    EXPECT_NEAR(Listen().Left / near.Right, 0.25f, 0.01f);
}

TEST_F(LoopbackTest, AnImportantSoundTakesAVoiceFromTheCrowd) {
    // Silent sources take every voice, so whatever is heard later must come from the late one.
    for (int i = 0; i < AudioOutput::MaxVoices; ++i)
        NewSource(3, 0).Play();
    AudioSource& late = NewSource(3);
    late.Play();
    EXPECT_LT(Listen().Left, 1e-4f);
    // Without a voice the source is not heard, but it still counts as playing.
    EXPECT_TRUE(late.IsPlaying());

    // Priority 0 outranks the crowd, which kept the default. It is set before Play, so that this
    // new start can take over a voice.
    late.Priority = 0;
    late.Play();
    EXPECT_NEAR(Listen().Hertz, 440, 3);
}

} // namespace
} // namespace dravelund
