#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace dravelund {

// Whether a full screen is open. An override calls the operation here first, and then shows or hides its content.
class BaseScreen : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsOpen() const { return _isOpen; }
    virtual void OpenScreen();
    virtual void CloseScreen();
    // Raises the close event even when it is closed already.
    virtual void CloseInstantly();
    void SwitchState();

    Event<> OnScreenOpenEvent;
    Event<> OnScreenCloseEvent;

protected:
    void Start() override;

private:
    bool _openAtStart = false;
    bool _isOpen = false;
};

} // namespace dravelund
