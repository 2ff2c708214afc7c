#pragma once

#include "core/utils/observable.h"
#include "engine/base/ref.h"

namespace dravelund {
class BuyCurrencyPanel;
namespace engine {
class Canvas;
class Fields;
} // namespace engine

// What every screen of the main menu shares. It is a field of that scene's scope.
// TODO: the shared pop-ups, the offer panels and the hero selection panel, with their panels.
class MainMenuContext {
public:
    void Describe(Fields& fields);

    // The parent of the screens.
    Canvas& RootCanvas() const { return *_rootCanvas; }
    // Above them: the parent of pop-ups and offers.
    Canvas& OverlayCanvas() const { return *_overlayCanvas; }
    // The canvas whose input a tutorial step switches off for a moment.
    Canvas& MainRaycaster() const { return *_mainRaycaster; }

    // Where gold and keys are bought when they run short. The menu's host sets it as the menu starts.
    dravelund::BuyCurrencyPanel& BuyCurrencyPanel() const { return *_buyCurrencyPanel; }
    void SetBuyCurrencyPanel(Ref<dravelund::BuyCurrencyPanel> panel) { _buyCurrencyPanel = std::move(panel); }

    // Set while an overlay is up. Those that open by themselves wait for it to clear. It is a flag, not a count.
    const Observable<bool>& OverlayNotificationLock() const { return _overlayNotificationLock; }
    void EnableNotificationLock() { _overlayNotificationLock.SetValue(true); }
    void DisableNotificationLock() { _overlayNotificationLock.SetValue(false); }

private:
    Ref<Canvas> _rootCanvas;
    Ref<Canvas> _overlayCanvas;
    Ref<Canvas> _mainRaycaster;
    Observable<bool> _overlayNotificationLock;
    Ref<dravelund::BuyCurrencyPanel> _buyCurrencyPanel;
};

} // namespace dravelund
