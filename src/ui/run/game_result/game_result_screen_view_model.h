#pragma once

#include "engine/base/event.h"
#include "ui/screens/view.h"

namespace dravelund {

// Asks for the screen that closes a run.
// TODO: the statistics and services that the screen's pages read, with its view.
class GameResultScreenViewModel : public IViewModel {
public:
    void Show() const { OnShowRequestedEvent.Raise(); }
    void Hide() const { OnHideRequestedEvent.Raise(); }

    Event<> OnShowRequestedEvent, OnHideRequestedEvent;
};

} // namespace dravelund
