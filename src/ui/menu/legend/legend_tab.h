#pragma once

#include "engine/base/event.h"
#include "shell/widgets/base_screen.h"

namespace dravelund {

class PopupPanelView;

// One tab of the legend: a screen over the hub with a pop-up of its own, which asks the hub to close it.
class LegendTab : public BaseScreen {
public:
    void Describe(Fields& fields) override;

    void OpenScreen() override;
    void CloseScreen() override;
    void CloseInstantly() override;
    // Bound to the tab's close control.
    void RequestClose() { CloseRequestedEvent.Raise(); }

    Event<> CloseRequestedEvent;

protected:
    PopupPanelView& Popup() const { return *_popupPanel; }
    // Between the screen's opening and its panel's.
    virtual void OnOpening() {}

private:
    Ref<PopupPanelView> _popupPanel;
};

} // namespace dravelund
