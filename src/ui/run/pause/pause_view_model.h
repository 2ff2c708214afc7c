#pragma once

#include "engine/base/event.h"
#include "ui/screens/view.h"

namespace dravelund {

class HudViewModel;
class IGameStartupService;
class IStorageService;

// Pauses the run with its screen, resumes it, or reports it as left.
class PauseViewModel : public IViewModel, public Owner {
public:
    PauseViewModel(HudViewModel& hud, IStorageService& storage, IGameStartupService& startup);

    // Pauses and opens the screen, or closes it and resumes. A clock that another screen holds paused is left alone.
    void Pause();
    void PauseGame();
    void UnpauseGame();
    void ExitToMainMenu() const;

    Event<> OnShowScreenEvent;
    Event<> OnHideScreenEvent;

private:
    IStorageService& _storage;
    IGameStartupService& _startup;
    bool _isScreenOpen = false;
};

} // namespace dravelund
