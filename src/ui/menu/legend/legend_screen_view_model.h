#pragma once

#include "engine/base/event.h"
#include "ui/screens/view.h"

namespace dravelund {

namespace engine {
class AudioListener;
}
class ArtefactsSo;
class CharactersPool;
class FoundArtefactsProvider;
class FoundDiseasesProvider;
class FoundEnemiesProvider;
class IDeceaseService;
class IMusicService;
class IStorageService;
class MainMenuAudioController;
class MainMenuContext;
class MainMenuStateMachine;

// The legend: the sources of its six tabs, which read what the player has found and change none of it.
class LegendScreenViewModel : public IViewModel {
public:
    LegendScreenViewModel(ArtefactsSo& artefacts, IStorageService& storage, MainMenuContext& context,
                          IDeceaseService& diseases, CharactersPool& heroes, IMusicService& music,
                          MainMenuStateMachine& stateMachine);

    void Show() const { OnShowRequestedEvent.Raise(); }
    void Hide() const { OnHideRequestedEvent.Raise(); }
    void Close() const;

    ArtefactsSo& Artefacts;
    FoundArtefactsProvider& FoundArtefactsProvider;
    FoundDiseasesProvider& FoundDiseasesProvider;
    FoundEnemiesProvider& FoundEnemiesProvider;
    MainMenuContext& MainMenuContext;
    IDeceaseService& DeceaseService;
    // The menu scene's own; empty in a scene without them.
    Ref<dravelund::MainMenuAudioController> MainMenuAudioController;
    Ref<engine::AudioListener> AudioListener;
    CharactersPool& CharactersPool;
    IMusicService& MusicService;
    Event<> OnShowRequestedEvent, OnHideRequestedEvent;

private:
    MainMenuStateMachine& _stateMachine;
};

} // namespace dravelund
