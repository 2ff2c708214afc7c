/*
 * Fills and lays out the window in which the player accepts the privacy policy. Awake puts the
 * same texts, icon and button handlers into both layouts, so a turn of the screen needs no refill.
 * Start and Update then lead to Arrange, which fits the canvas to the safe area and shows one of
 * the two. The text and the acceptance both depend on whether PrivacyPolicyService reports that
 * TCF consent is needed.
 */
#include "services/monetisation/sdk/consent/privacy_window.h"

#include "backends/device_profile.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "services/monetisation/sdk/consent/privacy_policy_service.h"
#include "services/monetisation/sdk/consent/privacy_policy_texts.h"

namespace dravelund::TollwickSDK {

namespace {

constexpr float UnitsPerInch = 160;

void SetCaption(const Button& button, const std::string& text) {
    button.GetObject().GetComponentInChildren<Label>(true)->SetText(text);
}

// Cuts to whole units: 500.7 becomes 480 under a limit of 480, and 500 with a limit of 0.
float Limited(float size, int limit) {
    return std::trunc(limit > 0 ? std::min(size, float(limit)) : size);
}

} // namespace

void PrivacyWindowView::Describe(Fields& fields) {
    fields("acceptButton", AcceptButton).Required();
    fields("privacyLinkButton", PrivacyLinkButton).Required();
    fields("termsLinkButton", TermsLinkButton).Required();
    fields("popupRect", _popupRect).Required();
    fields("header", _header).Required();
    fields("description", _description).Required();
    fields("icon", _icon).Required();
    fields("widthRelativeToScreen", _widthRelativeToScreen).Between(0, 1);
    fields("heightRelativeToScreen", _heightRelativeToScreen).Between(0, 1);
    fields("maxWidth", _maxWidth);
    fields("maxHeight", _maxHeight);
}

void PrivacyWindowView::SetTexts(const PrivacyPolicyTexts& texts, const std::string& description) const {
    _header->SetText(texts.Header);
    _description->SetText(description);
    SetCaption(*AcceptButton, texts.AcceptButton);
    SetCaption(*PrivacyLinkButton, texts.PrivacyPolicyLinkText);
    SetCaption(*TermsLinkButton, texts.TermsOfUseLinkText);
}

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

void PrivacyPolicyController::Awake() {
    Fill(*_portraitWindow);
    Fill(*_landscapeWindow);
}

void PrivacyPolicyController::Fill(const PrivacyWindowView& view) {
    // The service must be bound before this window wakes, and must outlive the click handlers,
    // which hold a reference to it.
    const auto& service = *GetServiceLocator().Resolve<PrivacyPolicyService>();
    const auto* bound = GetServiceLocator().Resolve<PrivacyPolicyTexts>();
    const PrivacyPolicyTexts texts = bound ? *bound : PrivacyPolicyTexts::GetDefaultTexts();
    // A player who has already accepted GDPR gets a different text, but neither is used when TCF
    // is not needed.
    const std::string& withChoices = service.IsGdprAccepted() ? texts.DefaultToTcfDescription : texts.TcfDescription;
    view.SetTexts(texts, service.IsTcfGdprNeeded() ? withChoices : texts.DefaultDescription);
    const AssetRef<Sprite> icon = Settings::Instance().AppIconTexture;
    view.SetAppIcon(icon ? icon : _defaultIcon);

    view.PrivacyLinkButton->OnClick.Subscribe(this, [&service] { service.OpenPrivacyPolicyLink(); });
    view.TermsLinkButton->OnClick.Subscribe(this, [&service] { service.OpenTermsOfUseLink(); });
    view.AcceptButton->OnClick.Subscribe(this, [&service] {
        service.AcceptPrivacyPolicy();
        // Asked again at the click, not remembered from the filling.
        if (service.IsTcfGdprNeeded()) service.AcceptTcfPrivacyPolicy();
    });
}

void PrivacyPolicyController::Update() {
    // Costs only a comparison until the safe area changes, for instance when the device is turned.
    if (Screen::SafeArea() != _arrangedFor) Arrange();
}

void PrivacyPolicyController::Arrange() {
    _arrangedFor = Screen::SafeArea();
    GetComponent<Canvas>()->SetScaleFactor(Device().Dpi() / UnitsPerInch);
    const Vec2 screen(Screen::Size());
    _safeAreaRect->SetAnchors(_arrangedFor.Min() / screen, _arrangedFor.Max() / screen);
    _safeAreaRect->SetSizeDelta({});
    // The new scale and anchors must take effect now, since the sizes read below come from the
    // layout.
    Canvas::ForceUpdateCanvases();

    // Measured in canvas units: 1080 pixels at 480 dpi are 360 units, which is portrait at the
    // default threshold of 481; 2400 pixels are 800, which is landscape.
    const bool isWide = _safeAreaRect->Width() >= _landscapeStartWidth;
    _portraitWindow->GetObject().SetActive(!isWide);
    _landscapeWindow->GetObject().SetActive(isWide);
    (isWide ? _landscapeWindow : _portraitWindow)->UpdateViewSize();
}

} // namespace dravelund::TollwickSDK
