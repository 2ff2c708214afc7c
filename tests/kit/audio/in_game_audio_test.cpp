/*
 * Plays the run's audio in simulated time and checks what can be heard: group volumes, music
 * volume, pitch and the active track. A test starts a stage, lets it run for a second, raises a
 * cue and runs on past the fade before it reads the result. The volume test reads the mixer behind
 * the shared AudioManager, while the others resolve InGameAudioController once the stage is up and
 * watch its music emitter. The waits belong to the checks, since a value read too early is still
 * on its way.
 */
#include "commerce/monetisation/ads/i_ads_service.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "core/ecs/clock/time_tracker.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "gameplay/abilities/shields/dark_matrix_ability_logic.h"
#include "gameplay/combat/effects/shield_components.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/audio_mixer_controller.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/audio/music_clip.h"
#include "kit/audio/music_service.h"
#include "shell/storage/i_storage_service.h"
#include "support/stage_test.h"
#include "ui/run/cards/card_panel_view_model.h"
#include "ui/run/game_end/game_end_view_model.h"
#include "ui/run/hud/hud_view_model.h"
#include "ui/run/levelup/level_up_screen_view_model.h"

#include <algorithm>
#include <functional>

namespace dravelund {
namespace {

using namespace AudioMixerConstants;

class InGameAudio : public StageTest {
protected:
    // Gives the group's level at this moment, so a call during a lerp returns a value between its
    // two ends. The tests take 0 or less as hushed.
    static float Volume(std::string_view group) {
        return AudioManager::GetInstance().MixerController().GetGroupVolume(group);
    }
};

TEST_F(InGameAudio, APauseHushesBothEffectGroupsAndTheEndOfItBringsBothBack) {
    StartStage();
    RunSeconds(1);
    // The hush has to run on time that the pause does not stop: half a second later both groups
    // must already be down.
    TimeTracker::Instance()->PauseGame();
    RunSeconds(0.5);
    EXPECT_LE(Volume(SfxVolumeGroup), 0);
    EXPECT_LE(Volume(AbilitiesSfxVolumeGroup), 0) << "one lerp does not cut the other short";

    TimeTracker::Instance()->UnpauseGame();
    RunSeconds(0.5);
    // The two groups rest at different levels, 0.85 and 0.7, so bringing both back to one shared
    // level would fail here.
    EXPECT_NEAR(Volume(SfxVolumeGroup), 0.85f, 1e-3);
    EXPECT_NEAR(Volume(AbilitiesSfxVolumeGroup), 0.7f, 1e-3);
}

TEST_F(InGameAudio, TheScreensItIsHandedGiveTheMusicItsCuesAndShowWhatPlays) {
    StartStage();
    RunSeconds(1);
    auto& audio = Resolve<InGameAudioController>();
    const Ref<AudioSource> music = audio.MusicSoundEmitter().Source();
    ASSERT_TRUE(music);
    // Copied before the first cue, so the shares below are relative: 0.5 means half of whatever
    // the source played at here.
    const float full = music->Volume;
    // Screens of the test's own, which nothing else hears: only the controller's own subscriptions can answer them.
    GameEndViewModel gameEnd;
    HudViewModel hud;
    CardPanelViewModel cards(Resolve<IStorageService>(), Resolve<IAdsService>());
    LevelUpScreenViewModel levelUp(Resolve<IStorageService>(), Resolve<IAnalyticsService>(), hud);
    audio.Inject(gameEnd, cards, levelUp, hud);

    // The order of the cues is part of the test, as each starts from the volume the one before it
    // left. A revive can only show a rise after a death, and the second death is there to give
    // trying again something to bring back.
    const struct {
        const char* Cue;
        std::function<void()> Raise;
        float Share;
    } cues[] = {{"a level-up shown", [&] { levelUp.OnShowRequestedEvent.Raise(); }, 0.5f},
                {"the level-up hidden", [&] { levelUp.OnHideRequestedEvent.Raise(); }, 1},
                {"a death", [&] { gameEnd.InvokeDeathEvent(); }, 0},
                {"a revive", [&] { gameEnd.InvokeReviveEvent(); }, 1},
                {"a second death", [&] { gameEnd.InvokeDeathEvent(); }, 0},
                {"trying again", [&] { gameEnd.InvokeTryAgain(); }, 1}};
    for (const auto& cue : cues) {
        cue.Raise();
        // Must outlast the longest of these fades, because the check allows only 0.001 of
        // difference from the final volume.
        RunSeconds(1.6);
        EXPECT_NEAR(music->Volume, cue.Share * full, 1e-3f) << cue.Cue;
    }
    cards.OnShowRequestedEvent.Raise();
    RunSeconds(1.2);
    EXPECT_FALSE(audio.MusicSoundEmitter().IsPlaying()) << "the artefact cards fade the music out and stop it";
    // Looks through the sources of all scenes, so it finds the jingle whichever source plays it.
    // Inside the lambda levelUp is the clip and hides the screen of the same name.
    const auto jingles = [] {
        const AssetRef<AudioClip> levelUp = Content::Load<AudioClip>("sound/jingles/level_up");
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->Clip == levelUp && source->IsPlaying();
        });
    };
    // The jingle of the earlier level-up must be over by now, or the count of 1 below would prove
    // nothing about the new one.
    ASSERT_EQ(jingles(), 0);
    levelUp.OnShowRequestedEvent.Raise();
    RunFrames(2);
    EXPECT_EQ(jingles(), 1) << "a level-up after the music has stopped still has its jingle";

    MusicClipSo& boss = *Content::Load<MusicClipSo>("audio/music/drowned_bell");
    audio.PlayBossTrack(boss);
    RunSeconds(2.5);
    EXPECT_EQ(hud.ActiveMusicClip.Value().Get(), &boss) << "the HUD it was handed shows the track that plays";
}

TEST_F(InGameAudio, EachStageTakesTheNextTrackAndABossTrackGivesWayToTheRotationAgain) {
    StartStage();
    RunSeconds(1);
    auto& audio = Resolve<InGameAudioController>();
    // Kept to compare with after the boss. The rotation needs at least two tracks, since with one
    // the next would be the first again.
    const AssetRef<MusicClipSo> first = audio.ActiveMusicClip();
    ASSERT_TRUE(first);
    EXPECT_TRUE(audio.MusicSoundEmitter().IsPlaying());

    MusicClipSo& boss = *Content::Load<MusicClipSo>("audio/music/drowned_bell");
    audio.PlayBossTrack(boss);
    RunSeconds(2);
    EXPECT_EQ(audio.ActiveMusicClip().Get(), &boss);
    EXPECT_TRUE(audio.MusicSoundEmitter().IsPlaying());
    audio.DisableBossTrackAndPlayStageTrack(boss);
    RunSeconds(2);
    EXPECT_TRUE(audio.ActiveMusicClip());
    EXPECT_NE(audio.ActiveMusicClip(), first) << "the rotation goes on to its next track";
    EXPECT_TRUE(audio.MusicSoundEmitter().IsPlaying());
}

TEST_F(InGameAudio, AMapWithATrackOfItsOwnPlaysItAndComesBackToItAfterABoss) {
    // The map takes everything but its music from stage/map. The file's name and the key inside it
    // make up the address, own/map, that the stage settings below refer to.
    WriteContent("own", "map: {like: stage/map, music: audio/music/drowned_bell}");
    StartStage("", "mapsByStage: [{maps: [own/map]}]");
    RunSeconds(1);
    auto& audio = Resolve<InGameAudioController>();
    MusicClipSo& own = *Content::Load<MusicClipSo>("audio/music/drowned_bell");
    EXPECT_EQ(audio.ActiveMusicClip().Get(), &own);

    // A different track from the map's own, so that the return to drowned_bell can be told from
    // the boss track simply playing on.
    MusicClipSo& boss = *Content::Load<MusicClipSo>("audio/music/ash_procession");
    audio.PlayBossTrack(boss);
    RunSeconds(2);
    EXPECT_TRUE(MusicService::Instance()->DidFindClip(boss)) << "a boss's track, once heard, is in the legend";
    audio.DisableBossTrackAndPlayStageTrack(boss);
    RunSeconds(2);
    EXPECT_EQ(audio.ActiveMusicClip().Get(), &own) << "not the rotation's next";
    EXPECT_TRUE(audio.MusicSoundEmitter().IsPlaying());
}

TEST_F(InGameAudio, ADarkMatrixBreakSinksTheMusicsPitchAndBringsItBack) {
    // Both durations are 1 second, which sets the times of the checks: at 0.6 the pitch is partway
    // between 1 and 0.25, at 1.15 it is within 0.05 of the target, and at 2.35 it is back at 1.
    WriteContent("matrix", "{type: DarkMatrixAbilityLogic, upDuration: 1, downDuration: 1, pitchTarget: 0.25, "
                           "cameraShakingConfig: presentation/shakes/medium}");
    StartStage();
    RunSeconds(1);
    const Ref<AudioSource> music = Resolve<InGameAudioController>().MusicSoundEmitter().Source();
    ASSERT_TRUE(music);
    BaseAbilityLogic& matrix = *Content::Load<BaseAbilityLogic>("matrix");
    matrix.Execute(Hero(), {});
    // Breaks the shield by calling its callback directly, without any damage. Execute has to come
    // first, as the callback is read from the shield that the hero bears afterwards.
    Hero().Get<HasShieldComponent>().ShieldEntity.Get<OnShieldBrokenCallback>().Callback();
    RunSeconds(0.6);
    EXPECT_LT(music->Settings.Pitch, 0.75f);
    EXPECT_GT(music->Settings.Pitch, 0.25f) << "it sinks over the whole descent";
    RunSeconds(0.55);
    EXPECT_NEAR(music->Settings.Pitch, 0.25f, 0.05f);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(music->Settings.Pitch, 1);
}

} // namespace
} // namespace dravelund
