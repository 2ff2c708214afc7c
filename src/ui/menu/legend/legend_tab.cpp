/*
 * Keeps a tab's base screen and its pop-up panel in step: each opening or closing goes to the base
 * first, and the panel follows in the same manner, animated or instant.
 */
#include "ui/menu/legend/legend_tab.h"

#include "engine/scene/template.h"
#include "shell/widgets/popup_panel_view.h"

namespace dravelund {

void LegendTab::Describe(Fields& fields) {
    BaseScreen::Describe(fields);
    fields("popupPanel", _popupPanel).Required();
    fields.Operation("RequestClose", [this] { RequestClose(); });
}

void LegendTab::OpenScreen() {
    BaseScreen::OpenScreen();
    OnOpening();
    _popupPanel->Open();
}

void LegendTab::CloseScreen() {
    BaseScreen::CloseScreen();
    _popupPanel->Close();
}

void LegendTab::CloseInstantly() {
    BaseScreen::CloseInstantly();
    _popupPanel->CloseInstantly();
}

} // namespace dravelund
