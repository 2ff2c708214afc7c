#pragma once

#include "core/utils/observable.h"
#include "engine/base/ref.h"

namespace dravelund {
namespace engine {
class Canvas;
class Fields;
} // namespace engine

// What every screen of the main menu shares. It is a field of that scene's scope.
// TODO: the shared pop-ups, the offer panels and the hero selection panel.
class MainMenuContext {
public:
    void Describe(Fields& fields);

    // The parent of the screens.
    Canvas& RootCanvas() const { return *_rootCanvas; }
    // Above them: the parent of pop-ups and offers.
    Canvas& OverlayCanvas() const { return *_overlayCanvas; }
    // The canvas whose input a tutorial step switches off for a moment.
    Canvas& MainRaycaster() const { return *_mainRaycaster; }

    // Set while an overlay is up. Those that open by themselves wait for it to clear. It is a flag, not a count.
    const Observable<bool>& OverlayNotificationLock() const { return _overlayNotificationLock; }
    void EnableNotificationLock() { _overlayNotificationLock.SetValue(true); }
    void DisableNotificationLock() { _overlayNotificationLock.SetValue(false); }

private:
    Ref<Canvas> _rootCanvas;
    Ref<Canvas> _overlayCanvas;
    Ref<Canvas> _mainRaycaster;
    Observable<bool> _overlayNotificationLock;
};

} // namespace dravelund
