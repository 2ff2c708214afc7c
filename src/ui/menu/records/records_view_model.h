/*
 * Stands between the stored records and the screen that shows them: Show and Hide raise events for
 * the screen, which calls back for the numbers and to leave.
 */
#pragma once

#include "engine/base/event.h"
#include "ui/screens/view.h"

namespace dravelund {

class IStorageService;
class MainMenuStateMachine;

// The player's tally of runs: started, finished and won.
class RecordsViewModel : public IViewModel {
public:
    RecordsViewModel(IStorageService& storage, MainMenuStateMachine& stateMachine)
        : _storage(storage), _stateMachine(stateMachine) {}

    void Show() const { OnShowEvent.Raise(); }
    void Hide() const { OnHideEvent.Raise(); }
    void RequestHide() const;

    int GamesStarted() const;
    int GamesFinished() const;
    int GamesWon() const;

    Event<> OnShowEvent, OnHideEvent;

private:
    // Both are held by reference and have to outlive the view model.
    IStorageService& _storage;
    MainMenuStateMachine& _stateMachine;
};

} // namespace dravelund
