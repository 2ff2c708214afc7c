/*
 * Runs the privacy window: fills its two layouts with texts and icon, shows the one that fits, and
 * passes its taps to the privacy policy service. Taps travel from a button to the view's event and
 * from there to the controller, which listens only to the layout on show. The controller fills
 * both layouts as it wakes, arranges them at the start, and arranges again whenever the safe area
 * changes. The service must be bound in the locator before the window is created.
 */
#include "commerce/monetisation/sdk/consent/privacy_window.h"

#include "backends/device_profile.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_service.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_texts.h"
#include "commerce/monetisation/sdk/core/screen_utility.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace dravelund::TollwickSDK {

namespace {

constexpr float UnitsPerInch = 160;

void SetCaption(const Button& button, const std::string& text) {
    button.GetObject().GetComponentInChildren<Label>(true)->SetText(text);
}

// The fraction is dropped after the limit is applied, so sizes come out whole: 612.7 gives 480
// under a limit of 480, and 612 under a limit of 0.
float Limited(float size, int limit) {
    return std::trunc(limit > 0 ? std::min(size, float(limit)) : size);
}

} // namespace

void PrivacyWindowView::Describe(Fields& fields) {
    fields("acceptButton", _acceptButton).Required();
    fields("privacyLinkButton", _privacyLinkButton).Required();
    fields("termsLinkButton", _termsLinkButton).Required();
    fields("popupRect", _popupRect).Required();
    fields("header", _header).Required();
    fields("description", _description).Required();
    fields("icon", _icon).Required();
    fields("widthRelativeToScreen", _widthRelativeToScreen).Between(0, 1);
    fields("heightRelativeToScreen", _heightRelativeToScreen).Between(0, 1);
    fields("maxWidth", _maxWidth);
    fields("maxHeight", _maxHeight);
}

void PrivacyWindowView::Awake() {
    _acceptButton->OnClick.Subscribe(this, [this] { OnAcceptClicked.Raise(); });
    _privacyLinkButton->OnClick.Subscribe(this, [this] { OnPrivacyLinkClicked.Raise(); });
    _termsLinkButton->OnClick.Subscribe(this, [this] { OnTermsLinkClicked.Raise(); });
}

void PrivacyWindowView::PrivacyPolicyLinkText(const std::string& text) const {
    SetCaption(*_privacyLinkButton, text);
}

void PrivacyWindowView::TermsLinkText(const std::string& text) const {
    SetCaption(*_termsLinkButton, text);
}

void PrivacyWindowView::AcceptText(const std::string& text) const {
    SetCaption(*_acceptButton, text);
}

// Reads the parent's size, so the parent must be laid out first. In a parent of 400 by 800, with
// shares of 0.75 and limits of 480 and 500, the popup becomes 300 by 500.
void PrivacyWindowView::UpdateViewSize() const {
    const Vec2 room = GetRect().ParentRect()->Size();
    _popupRect->SetSize(
        {Limited(room.x * _widthRelativeToScreen, _maxWidth), Limited(room.y * _heightRelativeToScreen, _maxHeight)});
}

void PrivacyPolicyController::Describe(Fields& fields) {
    fields("safeAreaRect", _safeAreaRect).Required();
    fields("landscapeStartWidth", _landscapeStartWidth);
    fields("portraitWindow", _portraitWindow).Required();
    fields("landscapeWindow", _landscapeWindow).Required();
    fields("defaultIcon", _defaultIcon).Required();
}

// The texts are those bound when the window opens: a later change is for the next window.
void PrivacyPolicyController::Awake() {
    ServiceLocator& locator = GetServiceLocator();
    _privacyPolicyService = locator.Resolve<IPrivacyPolicyService>();
    _screenUtility = locator.Resolve<ScreenUtility>();
    _canvasScaler = GetComponent<Canvas>();
    const auto* bound = locator.Resolve<PrivacyPolicyTexts>();
    // A copy, so both layouts are filled from the same texts.
    _privacyPolicyTexts = bound ? *bound : PrivacyPolicyTexts::GetDefaultTexts();
    Fill(*_portraitWindow);
    Fill(*_landscapeWindow);
}

void PrivacyPolicyController::Fill(const PrivacyWindowView& view) const {
    const PrivacyPolicyTexts& texts = _privacyPolicyTexts;
    const IPrivacyPolicyService& service = *_privacyPolicyService;
    // Used only if the player has choices to make. A player who accepted the plain window earlier
    // gets the text for returning players, and a new one gets TcfDescription.
    const std::string& withChoices = service.IsGdprAccepted() ? texts.DefaultToTcfDescription : texts.TcfDescription;
    view.HeaderText(texts.Header);
    view.DescriptionText(service.IsTcfGdprNeeded() ? withChoices : texts.DefaultDescription);
    view.PrivacyPolicyLinkText(texts.PrivacyPolicyLinkText);
    view.TermsLinkText(texts.TermsOfUseLinkText);
    view.AcceptText(texts.AcceptButton);
    const AssetRef<Sprite> icon = Settings::Instance().AppIconTexture;
    view.SetAppIcon(icon ? icon : _defaultIcon);
}

// Hidden layouts have no listeners. Those of the one on show end with this controller.
void PrivacyPolicyController::Show(PrivacyWindowView& view) {
    // Null on the first call. Later the old layout must lose its listeners before it is hidden, or
    // they would still be there when the screen turns back to it.
    if (_currentActiveWindow) {
        _currentActiveWindow->OnAcceptClicked.Unsubscribe(this);
        _currentActiveWindow->OnPrivacyLinkClicked.Unsubscribe(this);
        _currentActiveWindow->OnTermsLinkClicked.Unsubscribe(this);
        _currentActiveWindow->GetObject().SetActive(false);
    }
    _currentActiveWindow = &view;
    view.GetObject().SetActive(true);
    view.UpdateViewSize();
    IPrivacyPolicyService& service = *_privacyPolicyService;
    view.OnPrivacyLinkClicked.Subscribe(this, [&service] { service.OpenPrivacyPolicyLink(); });
    view.OnTermsLinkClicked.Subscribe(this, [&service] { service.OpenTermsOfUseLink(); });
    // The need for the second acceptance is asked at the tap, after the first is recorded, not
    // when the window opens. A player without advertising choices records only the first.
    view.OnAcceptClicked.Subscribe(this, [&service] {
        service.AcceptPrivacyPolicy();
        if (service.IsTcfGdprNeeded()) service.AcceptTcfPrivacyPolicy();
    });
}

void PrivacyPolicyController::Update() {
    // Checked each frame, but the layout work is done only when the safe area differs from the one
    // last arranged for.
    if (Screen::SafeArea() != _arrangedFor) Arrange();
}

void PrivacyPolicyController::Arrange() {
    _arrangedFor = Screen::SafeArea();
    // At 320 dpi the factor is 2, so a safe area 1080 pixels wide counts as 540 units, which is
    // past the default landscape start of 481.
    _canvasScaler->SetScaleFactor(Device().Dpi() / UnitsPerInch);
    const Vec2 screen(Screen::Size());
    const Insets insets = _screenUtility ? _screenUtility->GetScreenInsets() : Insets{};
    // Anchors are shares of the screen: on one 1000 pixels wide, insets of 50 left and right give
    // 0.05 and 0.95. The absolute values let an inset come with either sign. Without a
    // ScreenUtility the insets are zero and the area is the whole screen.
    _safeAreaRect->SetAnchors({std::abs(insets.Left / screen.x), std::abs(insets.Bottom / screen.y)},
                              {1 - std::abs(insets.Right / screen.x), 1 - std::abs(insets.Top / screen.y)});
    _safeAreaRect->SetSizeDelta({});
    // The width read below, and the parent size that UpdateViewSize reads, must already reflect
    // the new scale and anchors.
    Canvas::ForceUpdateCanvases();

    PrivacyWindowView& suited = *(_safeAreaRect->Width() >= _landscapeStartWidth ? _landscapeWindow : _portraitWindow);
    // The same layout may still need a new size, but its listeners can stay as they are.
    if (_currentActiveWindow == &suited)
        suited.UpdateViewSize();
    else
        Show(suited);
}

} // namespace dravelund::TollwickSDK
