// The run's music hears the interface here, where the interface's screens may be seen.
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

// Only resolves the four view models and passes them to the overload below, which stores and
// subscribes. The stage track is kept as a function, so the scenario's map is read when the track
// is asked for, not at injection.
void InGameAudioController::Inject(Container& services) {
    Inject(services.Resolve<GameEndViewModel>(), services.Resolve<CardPanelViewModel>(),
           services.Resolve<LevelUpScreenViewModel>(), services.Resolve<HudViewModel>());
    StageTrack = [] {
        // Without a map the answer is a null track, so whoever calls StageTrack must expect one.
        const AssetRef<MapData> map = StageMap(WorldProvider::Scenario());
        return map ? map->Music() : nullptr;
    };
}

// Keeps addresses, not copies, so the view models have to outlive their use here.
void InGameAudioController::Inject(GameEndViewModel& gameEnd, CardPanelViewModel& cardPanel,
                                   LevelUpScreenViewModel& levelUpScreen, HudViewModel& hud) {
    _gameEndViewModel = &gameEnd;
    _cardPanelViewModel = &cardPanel;
    _levelUpScreenViewModel = &levelUpScreen;
    _hudViewModel = &hud;
    cardPanel.OnShowRequestedEvent.Subscribe(this, &InGameAudioController::OnEnterArtefactSelectionMode);
    gameEnd.DeathEvent.Subscribe(this, &InGameAudioController::OnDeath);
    gameEnd.ReviveEvent.Subscribe(this, &InGameAudioController::OnRevive);
    gameEnd.TryAgainEvent.Subscribe(this, &InGameAudioController::OnTryAgain);
    levelUpScreen.OnShowRequestedEvent.Subscribe(this, &InGameAudioController::OnLevelUpShow);
    levelUpScreen.OnHideRequestedEvent.Subscribe(this, &InGameAudioController::OnLevelUpHide);
}

// Hands the track to the HUD's view model. With no HUD view model set the call does nothing, and
// the track is not remembered for later.
void InGameAudioController::ShowActiveMusicClip(const AssetRef<MusicClipSo>& track) const {
    if (_hudViewModel) _hudViewModel->ActiveMusicClip.SetValue(track);
}

} // namespace dravelund
