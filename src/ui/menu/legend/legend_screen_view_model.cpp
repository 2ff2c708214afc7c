/*
 * Gathers what the legend's tabs read and passes show and hide requests on to the view as events.
 * Closing goes through the menu's state machine instead and raises no hide event here.
 */
#include "ui/menu/legend/legend_screen_view_model.h"

#include "engine/audio/audio_listener.h"
#include "engine/scene/scenes.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "shell/storage/i_storage_service.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {

// The audio controller and the listener are looked up in the scene once, at construction. Types
// that share a name with a member are written with their namespace, since the member hides them
// inside the class.
LegendScreenViewModel::LegendScreenViewModel(ArtefactsSo& artefacts, IStorageService& storage,
                                             dravelund::MainMenuContext& context, IDeceaseService& diseases,
                                             dravelund::CharactersPool& heroes, IMusicService& music,
                                             MainMenuStateMachine& stateMachine)
    : Artefacts(artefacts),
      FoundArtefactsProvider(storage.FoundArtefacts()),
      FoundDiseasesProvider(storage.FoundDiseases()),
      FoundEnemiesProvider(storage.FoundEnemies()),
      MainMenuContext(context),
      DeceaseService(diseases),
      MainMenuAudioController(Scenes::FindFirst<dravelund::MainMenuAudioController>()),
      AudioListener(Scenes::FindFirst<engine::AudioListener>()),
      CharactersPool(heroes),
      MusicService(music),
      _stateMachine(stateMachine) {}

void LegendScreenViewModel::Close() const {
    _stateMachine.Enter<MainMenuState>();
}

} // namespace dravelund
