/*
 * Drives the audio manager and the components that play through it, using real content and
 * simulated time. A play request borrows an emitter from the manager's pool and returns a Sound, a
 * handle that is good only for that one play. When the play ends the emitter goes back under the
 * manager, and the tests check this by counting children and active sources. Volume is checked at
 * two levels, on the single source and in decibels on the mixer's groups.
 */
#include "core/ecs/clock/time_tracker.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/audio_tools.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "kit/audio/play_audio_on_enable.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/records/feature_records.h"
#include "support/app_test.h"
#include "support/storage_test.h"
#include "support/tones.h"

#include <set>

namespace dravelund {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Each test starts with a manager already in the scene, since the member is initialised before the
// constructor's body writes the test content.
class AudioManagerTest : public AppTest {
protected:
    AudioManagerTest() {
        WriteContent("test/audio", R"(
tune: {like: audio/_kinds/ability, audioClip: music/menu, volume: 0.8}
looped: {like: tune, loop: true}
low: {type: AudioConfigSo, priorityLevel: LOW, pitch: 2}
nothing: {type: AudioClipRef, mode: Random}
player: {components: [AudioPlayerComponent: {clip: tune}]}
menu: {components: [MainMenuAudioController: {defaultClip: audio/music/menu}]}
fading: {components: [AudioPlayerComponent: {mode: WeakReference, reference: audio/music/menu, stopOnDisable: true, requireFadeIn: true}]}
own: {components: [PlayAudioOnEnable: {source: ., randomizePitch: true, pitchDiv: 0.25}, AudioSource: {clip: music/menu, volume: 0.5}]}
button: {transform: RectTransform, components: [Button: {onClick: ".:Deactivate"}, ButtonSound: {clip: audio/ui/click}]}
tools:
  components:
    - LoadAudioFromResources: {list: [{clip: audio/ui/click, path: new}, {clip: tune, path: absent}]}
    - InGameTestAudioPlayer: {audioClips: [audioClipSo: tune, audioClipSo: audio/ui/click, audioClipSo: tune]}
)");
    }

    static Sound Play(const std::string& address) {
        return AudioManager::PlayAudioClip(Content::Load<AudioClipData>(address));
    }
    // Finds only sources on active objects. Emitters at rest are inactive children, so ChildCount
    // counts the whole pool while this can be empty.
    std::vector<Ref<AudioSource>> SourcesInUse() const {
        return Manager->GetObject().GetComponentsInChildren<AudioSource>();
    }
    float Decibels(std::string_view group) const { return Manager->MixerController().GetGroupVolumeRaw(group); }

    Ref<AudioManager> Manager = Instantiate(LoadTemplate<AudioManager>("audio/manager"));
};

TEST_F(AudioManagerTest, RoutesThrottlesAndReusesItsEmitters) {
    const Sound click = Play("audio/ui/click");
    EXPECT_EQ(click.Source()->Output->Name(), "Sfx");
    EXPECT_EQ(click.Source()->Priority, 128);
    RunFrames(2);
    // Two frames after the first click the same clip is still refused, and the Sound returned is
    // not playing. One frame later it is accepted, so the refusal did not restart the wait.
    EXPECT_FALSE(Play("audio/ui/click").IsPlaying());
    RunFrames();
    EXPECT_TRUE(Play("audio/ui/click").IsPlaying());

    for (int i = 0; i < 30; ++i) {
        Play("audio/ui/click");
        RunSeconds(0.1);
    }
    RunSeconds(1);
    // Thirty plays were spread over three seconds, and the pool has not grown beyond its ten
    // emitters.
    EXPECT_EQ(Manager->GetObject().ChildCount(), 10);
    EXPECT_TRUE(SourcesInUse().empty());

    const Sound low = AudioManager::PlayAudioClip(Content::Load<AudioClipData>("test/audio/tune"),
                                                  Content::Load<AudioConfigSo>("test/audio/low"));
    EXPECT_EQ(low.Source()->Priority, 194);
    EXPECT_EQ(low.Source()->Settings.Pitch, 2);
    const auto config = Content::Load<AudioConfigSo>("test/audio/low");
    // This changes the loaded config itself, and the next play must read the new priority from it.
    config->SetPriority(PriorityLevel::VERY_LOW);
    RunFrames();
    EXPECT_EQ(AudioManager::PlayAudioClip(Content::Load<AudioClipData>("audio/ui/click"), config).Source()->Priority,
              256);
}

TEST_F(AudioManagerTest, ASoundThatIsOverCannotTouchTheNextUserOfItsEmitter) {
    const Sound finished = Play("audio/ui/click"), throttled = Play("audio/ui/click");
    // The fade is longer than the click, so it is still due when the sound ends. It must not carry
    // on into whatever the emitter plays next.
    finished.FadeInThenStop(3);
    RunSeconds(1);
    std::vector<Sound> others;
    // Ten tunes, spaced out to get past the throttle, occupy the whole pool. One of them therefore
    // has the emitter that the finished click used.
    while (others.size() < 10) {
        others.push_back(Play("test/audio/tune"));
        RunSeconds(0.1);
    }
    ASSERT_EQ(Manager->GetObject().ChildCount(), 10);

    for (const Sound& old : {finished, throttled}) {
        old.Pause();
        old.Stop();
        old.FadeIn(0.1f);
        old.FadeInThenStop(0.1f);
    }
    RunSeconds(3);
    // Any pause, stop or fade that got through an old handle would show here as a silent tune or a
    // volume other than the clip's 0.8.
    for (const Sound& other : others)
        EXPECT_TRUE(other.IsPlaying() && other.Source()->Volume == 0.8f);
    // Contains matches whole strings, so the messages with and without the full stop are counted
    // apart. Each is expected once for each of the two old handles.
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("SoundEmitter is inactive").Times(2));
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("SoundEmitter is inactive.").Times(2));
}

TEST_F(AudioManagerTest, ASoundLoopsAsItsClipSaysUntilToldOtherwiseAndItsEmitterDoesNotCarryItOn) {
    const Sound looped = Play("test/audio/looped");
    EXPECT_TRUE(looped.IsLooping());
    RunSeconds(1);
    EXPECT_TRUE(looped.IsLooping() && looped.IsPlaying());
    looped.SetLoop(false);
    EXPECT_FALSE(looped.IsLooping());
    // Looping is switched back on so that the emitter is returned with the flag set, the state
    // that could leak into its next play.
    looped.SetLoop(true);
    const AudioSource* emitter = looped.Source().Get();
    looped.Stop();
    RunFrames(2);
    EXPECT_FALSE(looped.IsLooping()) << "its play is over";
    std::set<const AudioSource*> sources;
    for (int i = 0; i < 10; ++i) { // Every emitter of the pool, the looped one's too.
        const Sound tune = Play("test/audio/tune");
        EXPECT_FALSE(tune.IsLooping());
        sources.insert(tune.Source().Get());
        RunSeconds(0.1);
    }
    EXPECT_EQ(Manager->GetObject().ChildCount(), 10);
    // Shows that the loop above did reach the emitter that had been looping; without this the test
    // could pass by missing it.
    EXPECT_THAT(sources, Contains(emitter));
}

TEST_F(AudioManagerTest, AnAttachedEmitterComesHome) {
    GameObject& owner = GameObject::Create("Owner");
    const Sound sound = Play("test/audio/tune");
    sound.SetParent(owner);
    // The emitter is now a child of the owner and goes inactive with it. It has to return to the
    // manager, or the pool would be one short.
    owner.SetActive(false);
    RunFrames();
    EXPECT_EQ(Manager->GetObject().ChildCount(), 10);
}

TEST_F(AudioManagerTest, APausedPlayerResumesWhereItWasOrLetsGoWhenDisabled) {
    TimeTracker clock;
    const auto player = Instantiate(LoadTemplate("test/audio/player"));
    RunSeconds(1);
    const Ref<AudioSource> source = SourcesInUse().at(0);
    clock.PauseGame();
    RunSeconds(5);
    clock.UnpauseGame();
    // A second unpause with no pause before it must do no harm.
    clock.UnpauseGame();
    EXPECT_TRUE(source->IsPlaying());
    // The player had run for one second before the pause, and the five paused seconds must not
    // count.
    EXPECT_NEAR(source->PlayTime(), 1, 0.05f);

    // A paused sound will not reach its end by itself, so disabling the player has to release the
    // emitter.
    clock.PauseGame();
    player->SetActive(false);
    RunFrames();
    EXPECT_TRUE(SourcesInUse().empty());
}

TEST_F(AudioManagerTest, APlayerLoadsOnDemandAndFadesAwayWhenDisabled) {
    const auto player = Instantiate(LoadTemplate("test/audio/fading"));
    RunSeconds(0.5);
    const Ref<AudioSource> source = SourcesInUse().at(0);
    EXPECT_EQ(source->Priority, 0);
    // The fade has to go on although the player's object is now inactive. Half the volume is left
    // after 0.5 seconds, and after 1.1 the emitter has been given back.
    player->SetActive(false);
    RunSeconds(0.5);
    EXPECT_NEAR(source->Volume, 0.5f, 0.02f);
    RunSeconds(0.6);
    EXPECT_TRUE(SourcesInUse().empty());
}

TEST_F(AudioManagerTest, TheSwitchesAndSceneFadesSetTheMixer) {
    Preferences saved{.PlayMusic = false};
    PreferencesProvider preferences(saved);
    // Starts the master at silence, so that the fade begun by Initialize can be measured.
    Manager->MixerController().MuteGroup("Master");
    Manager->Initialize(preferences);
    // GetGroupVolume uses a scale on which a muted group is -1, while the raw volume of a muted
    // group is -80 decibels.
    EXPECT_EQ(Manager->MixerController().GetGroupVolume("Music"), -1);
    EXPECT_NEAR(Decibels("Sfx"), -6, 1e-4f);
    EXPECT_NEAR(Decibels("Abilities"), -12, 1e-4f);
    preferences.PlaySfx.SetValue(false);
    // Abilities has no switch of its own here: turning off the effects mutes it too, and the new
    // value is written through to the saved preferences.
    EXPECT_EQ(Decibels("Abilities"), -80);
    EXPECT_FALSE(saved.PlaySfx);

    RunSeconds(0.25);
    // The fade climbs from -80 to 0 decibels in one second, so a quarter of the way is -80 + 20 =
    // -60.
    EXPECT_NEAR(Decibels("Master"), -60, 0.1f);
    // Despite its name, this call ends in silence at -80, as FadeIn on a single sound ends at
    // volume 0. It also has to take over from the fade that is still rising.
    Manager->FadeInAllSounds(0.5f);
    RunSeconds(0.25);
    EXPECT_NEAR(Decibels("Master"), -50, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(Decibels("Master"), -80);
}

TEST_F(AudioManagerTest, AManagerOfAScenePlayedBeforeTheSaveOpensFollowsItsSwitchesOnceItDoes) {
    // The manager runs for some frames with no storage services at all, and must pick up the
    // preferences once they are built.
    Manager->MixerController().MuteGroup("Master");
    RunFrames(3);
    const std::shared_ptr<Container> services = BuildStorageServices();
    services->Resolve<IStorageService>().Preferences().PlayMusic.SetValue(false);
    RunFrames();
    EXPECT_EQ(Decibels("Music"), -80);
    EXPECT_NEAR(Decibels("Sfx"), -6, 1e-4f);
    RunSeconds(1.1);
    EXPECT_EQ(Decibels("Master"), 0) << "the scene's sound fades in";
    services->Dispose();
}

TEST_F(AudioManagerTest, SaysWhatIsMissing) {
    // An unknown group reads as 0 and logs an error. TakeErrors also empties the log, so each
    // check sees only what came after the one before.
    EXPECT_EQ(Decibels("Voices"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("AudioMixer group [Voices] was not found"));
    StartRoutine(Manager->MixerController().LerpGroupVolume("Voices", 1, 0.5f));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("AudioMixer group [Voices] was not found", "AudioMixer group [Voices] was not found"))
        << "a fade looks for its group, then reads where it starts from";
    RunSeconds(1);
    EXPECT_TRUE(TakeErrors().empty()) << "nor did it end on a mute";
    const auto nothing = Content::Load<AudioClipRef>("test/audio/nothing");
    EXPECT_TRUE(nothing->IsRandomMode() && !nothing->IsSingleMode());
    EXPECT_EQ(ErrorOf([&] { Await(AudioManager::PlayAudioClipAsync(nothing)); }), "Collection is empty");

    Manager->GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(Play("audio/ui/click"));
    // With a manager, this empty collection was an error. Without one the result is just an empty
    // Sound and a warning, so the manager is looked for before a clip is picked.
    EXPECT_FALSE(Await(AudioManager::PlayAudioClipAsync(nothing)));
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("AudioManager is missing.").Times(2));
}

TEST_F(AudioManagerTest, ASourceOfItsOwnStartsAfreshEachTimeItIsEnabled) {
    const auto source = Instantiate(LoadTemplate<AudioSource>("test/audio/own"));
    std::set<float> pitches;
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(source->IsPlaying() && source->Volume == 0.5f);
        pitches.insert(source->Settings.Pitch);
        // FadeIn brings the source down to 0. Enabling the object again must restore the 0.5 it
        // was set up with, which the next pass checks.
        source->GetComponent<PlayAudioOnEnable>()->FadeIn();
        RunSeconds(0.4);
        EXPECT_EQ(source->Volume, 0);
        source->GetObject().SetActive(false);
        source->GetObject().SetActive(true);
    }
    // A random pitch is either 1 or 1 - 0.25 and nothing between. Twenty passes are there to meet
    // both, and the set keeps them in rising order.
    EXPECT_THAT(pitches, ElementsAre(0.75f, 1));
}

TEST_F(AudioManagerTest, AButtonSoundsEvenWhenItsClickHidesIt) {
    // The click deactivates the button's own object, so the sound has to come from an emitter of
    // the manager to be heard.
    Instantiate(LoadTemplate<Button>("test/audio/button"))->OnClick.Raise();
    RunFrames();
    EXPECT_EQ(SourcesInUse().size(), 1u);
}

TEST_F(AudioManagerTest, TheMenuPlaysItsOwnTrackFromItsFirstFrame) {
    // Loads the track beforehand, so that a single frame is enough to find it playing.
    Await(AudioManager::LoadAsync(Content::Load<AudioClipRef>("audio/music/menu")));
    Instantiate(LoadTemplate<MainMenuAudioController>("test/audio/menu"));
    RunFrames();
    const std::vector<Ref<AudioSource>> sources = SourcesInUse();
    ASSERT_EQ(sources.size(), 1u) << "the manager is there to be had at once";
    EXPECT_TRUE(sources[0]->IsPlaying());
}

TEST_F(AudioManagerTest, TheToolsReplaceAndListClips) {
    // The file has to exist before the tools are instantiated, as they look for it when they
    // start. Its length of two seconds identifies it below.
    Data.Write("Audio/new.wav", ToneWav(440, 2));
    const auto tools = Instantiate(LoadTemplate<InGameTestAudioPlayer>("test/audio/tools"));
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("SUCCESS: new found & loaded", "FAIL: absent is missing"));
    // Three entries were listed, but the tune appears twice and is kept once, which puts the click
    // at index 1. Playing it gives the two-second tone, so the click's clip has been replaced.
    ASSERT_EQ(tools->AudioClips().size(), 2u);
    tools->AudioClips()[1].Play();
    EXPECT_EQ(SourcesInUse().at(0)->Clip->Length(), 2);
}

} // namespace
} // namespace dravelund
