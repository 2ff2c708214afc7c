#pragma once

#include "engine/ui/button.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/legend/legend_screen_view_model.h"

namespace dravelund {

class ArtefactsScreen;
class BestiaryScreen;
class ComicsScreen;
class DiseasesScreen;
class ItemsScreen;
class LegendTab;
class MusicScreen;
class PopupPanelView;

// The legend's hub: six tab buttons over a pop-up. A tab opens over the hub, which slides away until the tab closes;
// one tab at a time, and its button is off while it is open.
class LegendScreenMobileView : public BaseView<LegendScreenViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;

    void Show() const;
    void Hide();
    void ForceHide();
    void RequestScreenClose() const { ViewModel().Close(); }
    void SwitchScreen(LegendTab& tab);
    void CloseActiveScreen();

    LegendTab* ActiveScreen() const { return _activeScreen.Get(); }

private:
    void Awake() override;
    Button& ButtonOf(const LegendTab& tab) const;
    void LeaveTab(bool instantly);

    Ref<PopupPanelView> _popupPanel;
    Ref<Button> _artefactsButton, _bestiaryButton, _musicButton, _itemsButton, _comicsButton, _diseasesButton;
    Ref<ArtefactsScreen> _artefactsScreen;
    Ref<BestiaryScreen> _bestiaryScreen;
    Ref<MusicScreen> _musicScreen;
    Ref<ItemsScreen> _itemsScreen;
    Ref<ComicsScreen> _comicsScreen;
    Ref<DiseasesScreen> _diseasesScreen;
    std::vector<std::pair<Ref<LegendTab>, Ref<Button>>> _tabButtons;
    Ref<LegendTab> _activeScreen;
};

} // namespace dravelund
