/*
 * Runs the legend's hub and keeps track of the one tab that may be open over it. Awake ties each
 * tab to its button, and Initialize then links the view to its model and hands each tab its
 * sources. Button presses go through SwitchScreen, and a tab's own close request goes through
 * CloseActiveScreen, which brings the hub back. Hiding the whole legend leaves the tab without
 * reopening the hub.
 */
#include "ui/menu/legend/legend_screen_view.h"

#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/legend/artefacts_screen.h"
#include "ui/menu/legend/bestiary_screen.h"
#include "ui/menu/legend/comics_screen.h"
#include "ui/menu/legend/diseases_screen.h"
#include "ui/menu/legend/items_screen.h"
#include "ui/menu/legend/music_screen.h"
#include "ui/menu/main_menu_context.h"

namespace dravelund {

void LegendScreenMobileView::Describe(Fields& fields) {
    fields("popupPanel", _popupPanel).Required();
    fields("artefactsButton", _artefactsButton).Required();
    fields("bestiaryButton", _bestiaryButton).Required();
    fields("musicButton", _musicButton).Required();
    fields("itemsButton", _itemsButton).Required();
    fields("comicsButton", _comicsButton).Required();
    fields("diseasesButton", _diseasesButton).Required();
    fields("artefactsScreen", _artefactsScreen).Required();
    fields("bestiaryScreen", _bestiaryScreen).Required();
    fields("musicScreen", _musicScreen).Required();
    fields("itemsScreen", _itemsScreen).Required();
    fields("comicsScreen", _comicsScreen).Required();
    fields("diseasesScreen", _diseasesScreen).Required();
    fields.Operation("RequestScreenClose", [this] { RequestScreenClose(); });
}

void LegendScreenMobileView::Awake() {
    _popupPanel->CloseInstantly();
    // ButtonOf searches this table, so a tab missing from it could not be opened or left without
    // an error.
    _tabButtons = {{_artefactsScreen, _artefactsButton}, {_bestiaryScreen, _bestiaryButton},
                   {_musicScreen, _musicButton},         {_itemsScreen, _itemsButton},
                   {_comicsScreen, _comicsButton},       {_diseasesScreen, _diseasesButton}};
    for (const auto& [tab, button] : _tabButtons) {
        button->OnClick.Subscribe(this, [this, tab] {
            if (tab) SwitchScreen(*tab);
        });
        tab->CloseRequestedEvent.Subscribe(this, &LegendScreenMobileView::CloseActiveScreen);
    }
}

void LegendScreenMobileView::Initialize() {
    LegendScreenViewModel& model = ViewModel();
    model.OnShowRequestedEvent.Subscribe(this, &LegendScreenMobileView::Show);
    model.OnHideRequestedEvent.Subscribe(this, &LegendScreenMobileView::Hide);
    _artefactsScreen->Setup(model.Artefacts, model.FoundArtefactsProvider);
    _bestiaryScreen->Setup(model.FoundEnemiesProvider);
    _musicScreen->Setup(model.MainMenuAudioController, model.MusicService);
    _itemsScreen->Setup();
    _comicsScreen->Setup(model.MainMenuContext.RootCanvas(), model.AudioListener, model.MainMenuAudioController,
                         model.CharactersPool);
    _diseasesScreen->Setup(model.DeceaseService, model.FoundDiseasesProvider);
}

void LegendScreenMobileView::Dispose() {
    // Without a model there are no subscriptions to undo, and no model to ask for its events.
    if (!HasViewModel()) return;
    ViewModel().OnShowRequestedEvent.Unsubscribe(this);
    ViewModel().OnHideRequestedEvent.Unsubscribe(this);
}

void LegendScreenMobileView::Show() const {
    _popupPanel->Open();
}

void LegendScreenMobileView::Hide() {
    // LeaveTab is used here because CloseActiveScreen would open the hub again just as the legend
    // goes away.
    LeaveTab(false);
    _popupPanel->Close();
}

void LegendScreenMobileView::ForceHide() {
    LeaveTab(true);
    _popupPanel->CloseInstantly();
}

// A tab left open when the legend is left would stay over whatever screen comes next, out of the player's reach.
void LegendScreenMobileView::LeaveTab(bool instantly) {
    if (!_activeScreen) return;
    if (instantly)
        _activeScreen->CloseInstantly();
    else
        _activeScreen->CloseScreen();
    // The button is looked up by the active tab, so this has to come before the reference is
    // cleared.
    ButtonOf(*_activeScreen).SetInteractable(true);
    _activeScreen = {};
}

void LegendScreenMobileView::SwitchScreen(LegendTab& tab) {
    if (_activeScreen.Get() == &tab) return;
    // Going from music to items closes music, frees its button and opens the hub; the lines below
    // then open items and close the hub again. When no tab is open, this call does nothing.
    CloseActiveScreen();
    _activeScreen = Ref<LegendTab>(&tab);
    ButtonOf(tab).SetInteractable(false);
    tab.OpenScreen();
    _popupPanel->Close();
}

void LegendScreenMobileView::CloseActiveScreen() {
    if (!_activeScreen) return;
    LeaveTab(false);
    _popupPanel->Open();
}

// Tabs are matched by address, not by type.
Button& LegendScreenMobileView::ButtonOf(const LegendTab& tab) const {
    for (const auto& [candidate, button] : _tabButtons)
        if (candidate.Get() == &tab) return *button;
    throw Error("The legend has no button for this tab");
}

} // namespace dravelund
