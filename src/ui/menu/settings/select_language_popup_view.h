/*
 * Declares a language popup and the button it repeats for each language. The button holds a code
 * and two colours and raises an event when pressed; the popup turns that press into a request to
 * its view model and repaints the buttons from the code the model reports.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/settings/settings_view_models.h"

#include <memory>

namespace dravelund {

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine
class PopupPanelView;

// One language, under its own name and in its own script.
class SelectLanguageButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const std::string& nativeName, const std::string& twoLetterISOLanguageName, bool isSelected);
    const std::string& TwoLetterISOLanguageName() const { return _twoLetterISOLanguageName; }

    void SetIsSelectedView(bool isSelected) { UpdateButton(isSelected); }
    void UpdateButton(bool isSelected) { isSelected ? SetSelectedViewForce() : SetUnselectedViewForce(); }
    void SetSelectedViewForce();
    void SetUnselectedViewForce();

    Event<SelectLanguageButton&> OnButtonClickEvent;

private:
    void Awake() override;

    Color _selectedColor, _unselectedColor;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    Ref<Label> _text;
    // The code, not the name, decides whether the button is the selected one; both are empty until
    // Setup.
    std::string _nativeName, _twoLetterISOLanguageName;
};

// Every loaded language; the active one is marked.
class SelectLanguagePopupMobileView : public BaseView<SelectLanguagePopupViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;

    void Show();
    void Hide();
    void ForceHide();
    void OnCloseButtonClick();

private:
    void Awake() override;
    void UpdateLanguageButtons(const std::string& selected);

    Ref<PopupPanelView> _popupPanel;
    Ref<Transform> _buttonsContainer;
    Template<SelectLanguageButton> _buttonTemplate;
    // Filled by Initialize in the order of LocalesInfo, and walked whole on each repaint.
    std::vector<Ref<SelectLanguageButton>> _buttons;

    // Holds the subscriptions made in Initialize, those on the buttons included; reset by Dispose.
    Owner _modelSubscriptions;
};

} // namespace dravelund
