#pragma once

#include "engine/base/event.h"
#include "ui/screens/view.h"

namespace dravelund {

class DescentGameModeService;
class DescentWorldConfig;
class IGameStartupService;
class IHeatService;
class IStorageService;
class MainMenuStateMachine;

// The worlds of the descent, to browse and to choose from before the heat screen.
class DescentScreenViewModel : public IViewModel {
public:
    DescentScreenViewModel(IStorageService& storage, DescentGameModeService& descent, IHeatService& heat,
                           IGameStartupService& startup, MainMenuStateMachine& stateMachine)
        : _storage(storage), _descent(descent), _heat(heat), _startup(startup), _stateMachine(stateMachine) {}

    void Show();
    void Hide() const { OnHideRequestedEvent.Raise(); }
    void Close() const;
    void OpenHeatScreen() const;
    // A locked world changes nothing. A chosen one brings its scenario and its saved heat to the next run, so that the
    // run is scored against this world.
    bool TrySelectWorld(DescentWorldConfig& world);

    Event<> OnShowRequestedEvent, OnHideRequestedEvent;
    int SelectedWorldIdx = 0;

private:
    IStorageService& _storage;
    DescentGameModeService& _descent;
    IHeatService& _heat;
    IGameStartupService& _startup;
    MainMenuStateMachine& _stateMachine;
};

} // namespace dravelund
