/*
 * Checks which tracks MusicService deals to stages, which it lists, and how found tracks reach the
 * save. Most tests write a small configuration, build a service of their own over the test's
 * storage, ask it for clips and then look at both the service and the storage's music provider.
 * The written tracks share one template and differ only in clipId, so the id is what tells them
 * apart.
 */
#include "engine/content/content.h"
#include "kit/audio/music_clip.h"
#include "kit/audio/music_service.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/storage/records/storage_data.h"
#include "support/storage_test.h"

namespace dravelund {
namespace {

using MusicRotation = WithStorage<AppTest>;

TEST_F(MusicRotation, StagesDealEveryTrackInTurnAndEachDealIsCountedAsFound) {
    WriteContent("tracks", R"(
_track: {type: MusicClipSo, clipName: music.ash_procession, artistName: Somebody, audioClipRef: audio/music/menu}
a: {like: _track, clipId: a}
b: {like: _track, clipId: b}
c: {like: _track, clipId: c}
rotation: {type: MusicServiceConfiguration, musicClips: [a, b, c]}
)");
    MusicService music(*Content::Load<MusicServiceConfiguration>("tracks/rotation"), Storage());
    // Constructing a service is enough to make it the one that Instance returns.
    EXPECT_EQ(MusicService::Instance(), &music);

    // Two full rounds of the three tracks, so the second can be compared with the first.
    constexpr int Stages = 6;
    std::vector<std::string> dealt;
    dealt.reserve(Stages);
    for (int stage = 0; stage < Stages; ++stage)
        dealt.push_back(music.GetNextStageClip().ClipId());
    // The order within a round is left open, but the next round must repeat it: b, c, a has to be
    // followed by b, c, a.
    EXPECT_TRUE(std::is_permutation(dealt.begin(), dealt.begin() + 3, std::vector<std::string>{"a", "b", "c"}.begin()));
    EXPECT_TRUE(std::equal(dealt.begin(), dealt.begin() + 3, dealt.begin() + 3)) << "the rotation comes round again";
    // Each track's key equals its clipId, so a dealt id also serves as the end of its address.
    EXPECT_TRUE(music.DidFindClip(*Content::Load<MusicClipSo>("tracks/" + dealt[0])));
    // Whatever the order, c was dealt within the first three stages, and the storage knows it by
    // its clip id.
    EXPECT_TRUE(Storage().MusicProvider().DidFindMusicClip("c"));
}

TEST_F(MusicRotation, AStageWithATrackOfItsOwnCountsItAsFoundAndLeavesTheRotationWhereItWas) {
    WriteContent("tracks", R"(
_track: {type: MusicClipSo, clipName: music.ash_procession, artistName: Somebody, audioClipRef: audio/music/menu}
a: {like: _track, clipId: a}
b: {like: _track, clipId: b}
own: {like: _track, clipId: own}
rotation: {type: MusicServiceConfiguration, musicClips: [a, b]}
)");
    MusicService music(*Content::Load<MusicServiceConfiguration>("tracks/rotation"), Storage());
    MusicClipSo& own = *Content::Load<MusicClipSo>("tracks/own");
    const std::string first = music.GetNextStageClip().ClipId();
    // Compares addresses: the service must hand back the very clip it was given. With only two
    // tracks in rotation, a step taken here by mistake would bring the next deal round to the
    // first track again, and the last check would fail.
    EXPECT_EQ(&music.GetStageClip(own), &own);
    EXPECT_TRUE(music.DidFindClip(own));
    EXPECT_NE(music.GetNextStageClip().ClipId(), first) << "the rotation goes on from where it was";
}

TEST_F(MusicRotation, OnlyTheStageTracksAreDealtWhileEveryTrackIsListed) {
    // musicClips is the whole list and stageClips the part that is dealt. The configurations
    // without stageClips deal from the whole list.
    WriteContent("tracks", R"(
_track: {type: MusicClipSo, clipName: music.ash_procession, artistName: Somebody, audioClipRef: audio/music/menu}
a: {like: _track, clipId: a}
b: {like: _track, clipId: b}
boss: {like: _track, clipId: boss}
rotation: {type: MusicServiceConfiguration, musicClips: [a, boss, b], stageClips: [b, a]}
stray: {type: MusicServiceConfiguration, musicClips: [a], stageClips: [a, boss]}
)");
    MusicService music(*Content::Load<MusicServiceConfiguration>("tracks/rotation"), Storage());
    EXPECT_EQ(music.GetAllClips().size(), 3u);
    // Six deals go round the two stage tracks three times, so a boss track anywhere in the
    // rotation would turn up.
    for (int stage = 0; stage < 6; ++stage)
        EXPECT_NE(music.GetNextStageClip().ClipId(), "boss");
    const MusicClipSo& boss = *Content::Load<MusicClipSo>("tracks/boss");
    // Being listed does not make a track found; it takes a deal or, as here, a call to
    // AddFoundClip.
    EXPECT_FALSE(music.DidFindClip(boss));
    music.AddFoundClip(boss);
    EXPECT_TRUE(music.DidFindClip(boss));
    // A stage track missing from the whole list would be dealt, yet never shown.
    EXPECT_THROW(Content::Load<MusicServiceConfiguration>("tracks/stray"), Error);
}

// The settings' cloud copy replaces the save while the music service lives on: what is found next goes into the new
// save.
TEST_F(MusicRotation, ATrackFoundAfterTheSaveIsReplacedIsKeptInTheNewSave) {
    WriteContent("tracks", R"(
_track: {type: MusicClipSo, clipName: music.ash_procession, artistName: Somebody, audioClipRef: audio/music/menu}
a: {like: _track, clipId: a}
rotation: {type: MusicServiceConfiguration, musicClips: [a]}
)");
    MusicService music(*Content::Load<MusicServiceConfiguration>("tracks/rotation"), Storage());
    // Has to come after the service is built: a service that held on to the first save's records
    // would put the track there, and the provider asked below would not know it.
    Storage().OverrideLocalSave({.SaveId = 7, .SaveMethodVersion = 3});
    const MusicClipSo& track = *Content::Load<MusicClipSo>("tracks/a");
    EXPECT_FALSE(music.DidFindClip(track));
    music.AddFoundClip(track);
    EXPECT_TRUE(Storage().MusicProvider().DidFindMusicClip("a"));
    EXPECT_TRUE(music.DidFindClip(track));
}

TEST_F(MusicRotation, EveryTrackOfTheGameIsListed) {
    // Loads each address in the content and picks out the tracks by type; for other assets the
    // cast gives null and they are skipped. A new track therefore has to be added to
    // audio/music/stages, wherever it is stored.
    const auto& listed = Content::Load<MusicServiceConfiguration>("audio/music/stages")->Clips();
    for (const std::string& address : Content::Addresses())
        if (auto* clip = dynamic_cast<MusicClipSo*>(&Content::LoadAny(address)))
            EXPECT_NE(std::ranges::find(listed, AssetRef<MusicClipSo>(clip)), listed.end())
                << address << " is missing from the legend's music";
}

TEST_F(MusicRotation, WithoutTracksItSaysSoAndHasNothingToDeal) {
    // The configuration is the root of the file here, so its address is the file's name with no
    // key after it.
    WriteContent("tracks", "{type: MusicServiceConfiguration, musicClips: []}");
    MusicService music(*Content::Load<MusicServiceConfiguration>("tracks"), Storage());
    EXPECT_THROW(music.GetNextStageClip(), Error);
    // Exactly one error may have been reported by now, counting the loading and the building of
    // the service as well as the failed deal.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Not enough music clips")));
}

} // namespace
} // namespace dravelund
