/*
 * Connects the run's view models to the music controller in one call: requests to show or hide a
 * panel, a death and its outcome become calls on the controller, and the track it starts goes back
 * to the HUD.
 */
#include "ui/run/run_audio_cues.h"

#include "core/ecs/world_provider.h"
#include "engine/container/container.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/audio/music_clip.h"
#include "scenario/map_data.h"
#include "ui/run/cards/card_panel_view_model.h"
#include "ui/run/game_end/game_end_view_model.h"
#include "ui/run/hud/hud_view_model.h"
#include "ui/run/levelup/level_up_screen_view_model.h"

namespace dravelund {

void CueRunAudio(InGameAudioController& audio, Container& services) {
    Ref<GameEndViewModel> gameEnd;
    Ref<CardPanelViewModel> cards;
    Ref<LevelUpScreenViewModel> levelUp;
    Ref<HudViewModel> hud;
    // Fills the four references, so it has to come before the first subscription.
    services.Inject(gameEnd, cards, levelUp, hud);
    cards->OnShowRequestedEvent.Subscribe(&audio, &InGameAudioController::OnEnterArtefactSelectionMode);
    gameEnd->DeathEvent.Subscribe(&audio, &InGameAudioController::OnDeath);
    gameEnd->ReviveEvent.Subscribe(&audio, [&audio] { audio.FadeMusic(1, 1.5f); });
    gameEnd->TryAgainEvent.Subscribe(&audio, [&audio] { audio.FadeMusic(1, 1); });
    levelUp->OnShowRequestedEvent.Subscribe(&audio, &InGameAudioController::DuckForLevelUp);
    levelUp->OnHideRequestedEvent.Subscribe(&audio, [&audio] { audio.FadeMusic(1, 1); });
    // The scenario is looked up when the controller asks, not when this is set, and a stage
    // without a map gives null.
    audio.StageTrack = [] {
        const AssetRef<MapData> map = StageMap(WorldProvider::Scenario());
        return map ? map->Music() : nullptr;
    };
    // The HUD reference is captured by value because the local one is gone once this function
    // returns.
    audio.TrackStartedEvent.Subscribe(
        &audio, [hud](const AssetRef<MusicClipSo>& track) { hud->ActiveMusicClip.SetValue(track); });
}

} // namespace dravelund
