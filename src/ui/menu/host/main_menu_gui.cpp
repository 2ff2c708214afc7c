/*
 * Assembles the menu's pop-ups, screens and states, then enters the hub. Initialize fills the
 * context with pop-ups, walks the screen list so that each entry adds its own view and state, and
 * enters the first state last. Whatever the views and view models must undo gathers in
 * _ownedDisposables, which Dispose runs and empties.
 */
#include "ui/menu/host/main_menu_gui.h"

#include "core/utils/instantiator.h"
#include "engine/ui/canvas.h"
#include "shell/scene_loading/scenes_registry.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/host/main_menu_screens.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_templates_registry.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/shop/buy_currency_panel.h"

namespace dravelund {

void MainMenuGui::Initialize() {
    CreateOfferPanels();
    CreateViewState<MainMenuViewModel, MainMenuState>(_mainMenu, _mainMenuViews);
    for (const MainMenuScreen& screen : MainMenuScreens())
        screen.Create(*this);
    // This state has no view model or view, so it is added directly and leaves nothing to dispose.
    // It keeps references to the scene data and both services, which must outlive it.
    _mainMenuStateMachine.AddState(
        std::make_shared<LoadGameState>(*_scenesRegistry.GameScene, _gameStartupService, _storageService));
    CreateBuyCurrencyPanel();
    // Comes last because entering shows the hub at once, and by now its state, the other screens
    // and the context's pop-ups exist.
    _mainMenuStateMachine.Enter<MainMenuState>();
}

void MainMenuGui::CreateOfferPanels() const {
    const Ref<MidasOfferPanelView> midas = CreatePopup(_templates.MidasOfferPanel());
    const Ref<NewcomerProductPanel> newcomer = CreatePopup(_templates.NewcomerOfferPanel());
    const Ref<DisableAdsOfferPanelView> disableAds = CreatePopup(_templates.DisableAdsOfferPanel());
    const Ref<PopupPanelView> joinCommunity = CreatePopup(_templates.JoinCommunityPopupPanel());
    const Ref<PopupPanelView> music = CreatePopup(_templates.MusicPopupPanel());
    const Ref<PopupPanelView> mindTip = CreatePopup(_templates.MindTipPopupPanel());
    _mainMenuContext.SetMidasOfferPanel(midas);
    _mainMenuContext.SetNewcomerOfferPanel(newcomer);
    _mainMenuContext.SetDisableAdsOfferPanel(disableAds);
    _mainMenuContext.SetJoinCommunityPopup(joinCommunity);
    _mainMenuContext.SetMusicPopup(music);
    _mainMenuContext.SetMindTipPopup(mindTip);
}

// The definition can stay in this source file because the calls to this private template are all
// here.
template <class Panel>
Ref<Panel> MainMenuGui::CreatePopup(const Template<Panel>& panel) const {
    const Ref<Panel> popup =
        _instantiator.Instantiate(Ref<Panel>(panel), &_mainMenuContext.OverlayCanvas().GetTransform());
    popup->CloseInstantly();
    return popup;
}

// Does not go through CreatePopup because this panel needs Setup before it is closed.
void MainMenuGui::CreateBuyCurrencyPanel() const {
    const Ref<BuyCurrencyPanel> panel = _instantiator.Instantiate(Ref<BuyCurrencyPanel>(_templates.BuyCurrencyPanel()),
                                                                  &_mainMenuContext.OverlayCanvas().GetTransform());
    panel->Setup();
    panel->Close();
    _mainMenuContext.SetBuyCurrencyPanel(panel);
}

void MainMenuGui::Dispose() {
    for (const std::function<void()>& dispose : _ownedDisposables)
        dispose();
    // The destructor calls Dispose again, so emptying the list keeps a second call from undoing
    // everything twice.
    _ownedDisposables.clear();
}

} // namespace dravelund
