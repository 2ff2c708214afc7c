/*
 * Keeps a screen's open flag and raises an event as it changes. Opening twice or closing twice
 * through the ordinary calls raises nothing more.
 */
#include "shell/widgets/base_screen.h"

#include "engine/content/fields.h"

namespace dravelund {

void BaseScreen::Describe(Fields& fields) {
    fields("openAtStart", _openAtStart);
    fields.Operation("OpenScreen", [this] { OpenScreen(); });
    fields.Operation("CloseScreen", [this] { CloseScreen(); });
    fields.Operation("SwitchState", [this] { SwitchState(); });
}

void BaseScreen::Start() {
    if (_openAtStart) OpenScreen();
}

void BaseScreen::OpenScreen() {
    // The flag changes before the event goes out, so a handler that asks IsOpen sees the new
    // state.
    if (!std::exchange(_isOpen, true)) OnScreenOpenEvent.Raise();
}

void BaseScreen::CloseScreen() {
    if (std::exchange(_isOpen, false)) OnScreenCloseEvent.Raise();
}

void BaseScreen::CloseInstantly() {
    _isOpen = false;
    OnScreenCloseEvent.Raise();
}

void BaseScreen::SwitchState() {
    // Both calls are virtual, so an override's showing and hiding runs too.
    _isOpen ? CloseScreen() : OpenScreen();
}

} // namespace dravelund
