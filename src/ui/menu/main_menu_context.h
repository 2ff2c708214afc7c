#pragma once

#include "core/utils/observable.h"
#include "engine/base/ref.h"

namespace dravelund {
class BuyCurrencyPanel;
class DisableAdsOfferPanelView;
class HeroesScreen;
class MidasOfferPanelView;
class NewcomerProductPanel;
class PopupPanelView;
namespace engine {
class Canvas;
class Fields;
} // namespace engine

// What every screen of the main menu shares. It is a field of that scene's scope.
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

    // The offer pop-ups and the plain shared pop-ups, which the menu's host makes as the menu starts.
    MidasOfferPanelView& MidasOfferPanel() const { return *_midasOfferPanel; }
    void SetMidasOfferPanel(Ref<MidasOfferPanelView> panel) { _midasOfferPanel = std::move(panel); }
    NewcomerProductPanel& NewcomerOfferPanel() const { return *_newcomerOfferPanel; }
    void SetNewcomerOfferPanel(Ref<NewcomerProductPanel> panel) { _newcomerOfferPanel = std::move(panel); }
    DisableAdsOfferPanelView& DisableAdsOfferPanel() const { return *_disableAdsOfferPanel; }
    void SetDisableAdsOfferPanel(Ref<DisableAdsOfferPanelView> panel) { _disableAdsOfferPanel = std::move(panel); }
    PopupPanelView& JoinCommunityPopup() const { return *_joinCommunityPopup; }
    void SetJoinCommunityPopup(Ref<PopupPanelView> popup) { _joinCommunityPopup = std::move(popup); }
    PopupPanelView& MusicPopup() const { return *_musicPopup; }
    void SetMusicPopup(Ref<PopupPanelView> popup) { _musicPopup = std::move(popup); }
    PopupPanelView& MindTipPopup() const { return *_mindTipPopup; }
    void SetMindTipPopup(Ref<PopupPanelView> popup) { _mindTipPopup = std::move(popup); }

    // The heroes screen, whose carousel the guided unlocks turn. Empty until that screen wakes.
    HeroesScreen* HeroSelectionPanel() const { return _heroSelectionPanel.Get(); }
    void SetHeroSelectionPanel(Ref<HeroesScreen> screen) { _heroSelectionPanel = std::move(screen); }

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
    Ref<MidasOfferPanelView> _midasOfferPanel;
    Ref<NewcomerProductPanel> _newcomerOfferPanel;
    Ref<DisableAdsOfferPanelView> _disableAdsOfferPanel;
    Ref<PopupPanelView> _joinCommunityPopup, _musicPopup, _mindTipPopup;
    Ref<HeroesScreen> _heroSelectionPanel;
};

} // namespace dravelund
