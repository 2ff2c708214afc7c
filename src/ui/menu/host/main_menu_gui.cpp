#include "ui/menu/host/main_menu_gui.h"

#include "app/scene_loading/scenes_registry.h"
#include "app/scopes/instantiator.h"
#include "app/widgets/popup_panel_view.h"
#include "engine/ui/canvas.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/descent/heat_screen_view_model.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_templates_registry.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/legend/legend_screen_view_model.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/settings/settings_view_models.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {

void MainMenuGui::Initialize() {
    CreateOfferPanels();
    CreateViewState<MainMenuViewModel, MainMenuState>(_mainMenu, _mainMenuViews);
    CreateScreen<SettingsScreenViewModel>();
    CreateScreen<JoystickSettingsViewModel>();
    CreateScreen<CloudStorageScreenViewModel>();
    CreateScreen<SelectLanguagePopupViewModel>();
    CreateScreen<UpgradeScreenViewModel, UpgradeState>();
    CreateScreen<ShopViewModel, ShopState>();
    _instantiator.Resolve<GameEventsViewModel>().Initialize();
    CreateScreen<GameEventsViewModel>();
    CreateScreen<AchievementsViewModel>();
    CreateScreen<LegendScreenViewModel>();
    CreateScreen<DescentScreenViewModel>();
    CreateScreen<DailyScreenViewModel>();
    CreateScreen<HeatScreenViewModel>();
    _stateMachine.AddState(std::make_shared<LoadGameState>(*_scenes.GameScene, _startup, _storage));
    CreateBuyCurrencyPanel();
    _stateMachine.Enter<MainMenuState>();
}

template <class ViewModel, class State>
void MainMenuGui::CreateViewState(ViewModel& viewModel, IViewFactory<ViewModel>& views) {
    if constexpr (requires { viewModel.Dispose(); })
        _ownedDisposables.emplace_back([&viewModel] { viewModel.Dispose(); });
    const Ref<BaseView<ViewModel>> view = views.Create(viewModel);
    if (auto* lifetime = dynamic_cast<IMenuViewLifetime*>(view.Get())) {
        lifetime->Initialize();
        _ownedDisposables.emplace_back([view, lifetime] {
            if (view) lifetime->Dispose();
        });
    }
    _stateMachine.AddState(std::make_shared<State>(viewModel));
}

template <class ViewModel, class State>
void MainMenuGui::CreateScreen() {
    CreateViewState<ViewModel, State>(_instantiator.Resolve<ViewModel>(),
                                      _instantiator.Resolve<IViewFactory<ViewModel>>());
}

void MainMenuGui::CreateOfferPanels() const {
    const Ref<MidasOfferPanelView> midas = CreatePopup(_templates.MidasOfferPanel());
    const Ref<NewcomerProductPanel> newcomer = CreatePopup(_templates.NewcomerOfferPanel());
    const Ref<DisableAdsOfferPanelView> disableAds = CreatePopup(_templates.DisableAdsOfferPanel());
    const Ref<PopupPanelView> joinCommunity = CreatePopup(_templates.JoinCommunityPopupPanel());
    const Ref<PopupPanelView> music = CreatePopup(_templates.MusicPopupPanel());
    const Ref<PopupPanelView> mindTip = CreatePopup(_templates.MindTipPopupPanel());
    _context.SetMidasOfferPanel(midas);
    _context.SetNewcomerOfferPanel(newcomer);
    _context.SetDisableAdsOfferPanel(disableAds);
    _context.SetJoinCommunityPopup(joinCommunity);
    _context.SetMusicPopup(music);
    _context.SetMindTipPopup(mindTip);
}

template <class Panel>
Ref<Panel> MainMenuGui::CreatePopup(const Template<Panel>& panel) const {
    const Ref<Panel> popup = _instantiator.Instantiate(Ref<Panel>(panel), &_context.OverlayCanvas().GetTransform());
    popup->CloseInstantly();
    return popup;
}

void MainMenuGui::CreateBuyCurrencyPanel() const {
    const Ref<BuyCurrencyPanel> panel = _instantiator.Instantiate(Ref<BuyCurrencyPanel>(_templates.BuyCurrencyPanel()),
                                                                  &_context.OverlayCanvas().GetTransform());
    panel->Setup();
    panel->Close();
    _context.SetBuyCurrencyPanel(panel);
}

void MainMenuGui::Dispose() {
    for (const std::function<void()>& dispose : _ownedDisposables)
        dispose();
    _ownedDisposables.clear();
}

} // namespace dravelund
