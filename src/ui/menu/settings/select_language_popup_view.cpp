/*
 * Builds one button per loaded language in a popup and keeps the active one coloured as selected.
 * A press sends the button's two-letter code to the model; the marking follows the model's
 * SelectedTwoLetterIsoLanguageName, so a press by itself recolours nothing. Initialize creates the
 * buttons from the template and subscribes to the model, and Show repaints them before opening the
 * panel.
 */
#include "ui/menu/settings/select_language_popup_view.h"

#include "core/utils/instantiator.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_manager.h"
#include "shell/storage/i_storage_service.h"
#include "shell/widgets/popup_panel_view.h"

namespace dravelund {

void SelectLanguageButton::Describe(Fields& fields) {
    fields("selectedColor", _selectedColor);
    fields("unselectedColor", _unselectedColor);
    fields("button", _button).Required();
    fields("buttonImage", _buttonImage).Required();
    fields("text", _text).Required();
}

void SelectLanguageButton::Awake() {
    // The button hands itself over, so that one handler can serve every language by reading the
    // code from the sender.
    _button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(*this); });
}

void SelectLanguageButton::Setup(const std::string& nativeName, const std::string& twoLetterISOLanguageName,
                                 bool isSelected) {
    _nativeName = nativeName;
    _twoLetterISOLanguageName = twoLetterISOLanguageName;
    _text->SetText(nativeName);
    // The font is looked up by this button's own language, not the active one, since each name is
    // shown in its own script. If none is found, the label keeps the font it has.
    if (const auto font = LocalizationManager::Instance()->GetFont(twoLetterISOLanguageName)) _text->SetFont(font);
    UpdateButton(isSelected);
}

void SelectLanguageButton::SetSelectedViewForce() {
    _buttonImage->SetColor(_selectedColor);
}
void SelectLanguageButton::SetUnselectedViewForce() {
    _buttonImage->SetColor(_unselectedColor);
}

void SelectLanguagePopupMobileView::Describe(Fields& fields) {
    fields("popupPanel", _popupPanel).Required();
    fields("buttonsContainer", _buttonsContainer).Required();
    fields("buttonTemplate", _buttonTemplate).Required();
    fields.Operation("OnCloseButtonClick", [this] { OnCloseButtonClick(); });
}

void SelectLanguagePopupMobileView::Awake() {
    _popupPanel->CloseInstantly();
}

void SelectLanguagePopupMobileView::Initialize() {
    SelectLanguagePopupViewModel& model = ViewModel();
    for (const auto& [nativeName, code] : model.LocalesInfo()) {
        const Ref<SelectLanguageButton> button =
            Instantiator::Instance().Instantiate(_buttonTemplate, _buttonsContainer.Get());
        button->Setup(nativeName, code, code == model.SelectedTwoLetterIsoLanguageName.Value());
        // Owned by _modelSubscriptions although the event is the button's, so Dispose silences the
        // presses along with the model's events.
        button->OnButtonClickEvent.Subscribe(&_modelSubscriptions, [this](SelectLanguageButton& pressed) {
            ViewModel().SelectLanguage(pressed.TwoLetterISOLanguageName());
        });
        _buttons.push_back(button);
    }
    model.OnShowRequestedEvent.Subscribe(&_modelSubscriptions, [this] { Show(); });
    model.OnHideRequestedEvent.Subscribe(&_modelSubscriptions, [this] { Hide(); });
    // Setup has already marked the buttons, so only later changes are of interest here.
    model.SelectedTwoLetterIsoLanguageName.Subscribe(
        &_modelSubscriptions, [this](const std::string& code) { UpdateLanguageButtons(code); }, false);
}

void SelectLanguagePopupMobileView::Dispose() {
    _modelSubscriptions.Reset();
}

void SelectLanguagePopupMobileView::Show() {
    UpdateLanguageButtons(ViewModel().SelectedTwoLetterIsoLanguageName.Value());
    _popupPanel->Open();
}

void SelectLanguagePopupMobileView::UpdateLanguageButtons(const std::string& selected) {
    // With buttons en, de and fr and de selected, the comparisons give false, true, false, so the
    // old mark is cleared in the same pass that sets the new one.
    for (const Ref<SelectLanguageButton>& button : _buttons)
        button->SetIsSelectedView(button->TwoLetterISOLanguageName() == selected);
}

void SelectLanguagePopupMobileView::Hide() {
    _popupPanel->Close();
}
void SelectLanguagePopupMobileView::ForceHide() {
    _popupPanel->CloseInstantly();
}
void SelectLanguagePopupMobileView::OnCloseButtonClick() {
    ViewModel().Close();
}

} // namespace dravelund
