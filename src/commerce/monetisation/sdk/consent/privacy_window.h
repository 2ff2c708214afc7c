#pragma once

#include "commerce/monetisation/sdk/consent/privacy_policy_texts.h"
#include "engine/base/namespaces.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace dravelund::TollwickSDK {

class IPrivacyPolicyService;
class ScreenUtility;

// One layout of the privacy window. Its buttons raise its events; only the layout on show has listeners.
class PrivacyWindowView : public UiComponent {
public:
    void Describe(Fields& fields) override;

    void HeaderText(const std::string& text) const { _header->SetText(text); }
    void DescriptionText(const std::string& text) const { _description->SetText(text); }
    void PrivacyPolicyLinkText(const std::string& text) const;
    void TermsLinkText(const std::string& text) const;
    void AcceptText(const std::string& text) const;
    void SetAppIcon(AssetRef<Sprite> icon) const { _icon->SetSprite(icon); }
    // A share of its parent, up to a limit.
    void UpdateViewSize() const;

    Event<> OnAcceptClicked, OnPrivacyLinkClicked, OnTermsLinkClicked;

private:
    void Awake() override;

    Ref<Button> _acceptButton, _privacyLinkButton, _termsLinkButton;
    Ref<RectTransform> _popupRect;
    Ref<Label> _header, _description;
    Ref<Image> _icon;
    float _widthRelativeToScreen = 1, _heightRelativeToScreen = 1;
    int _maxWidth = 0, _maxHeight = 0; // 0 is no limit.
};

// The privacy window. Its canvas counts in 160ths of an inch, and it shows the layout that suits its width.
class PrivacyPolicyController : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Start() override { Arrange(); }
    void Update() override;
    void Fill(const PrivacyWindowView& view) const;
    void Arrange();
    void Show(PrivacyWindowView& view);

    Ref<RectTransform> _safeAreaRect;
    Ref<Canvas> _canvasScaler;
    float _landscapeStartWidth = 481;
    Ref<PrivacyWindowView> _portraitWindow, _landscapeWindow;
    AssetRef<Sprite> _defaultIcon;
    IPrivacyPolicyService* _privacyPolicyService = nullptr;
    const ScreenUtility* _screenUtility = nullptr;
    PrivacyPolicyTexts _privacyPolicyTexts;
    Ref<PrivacyWindowView> _currentActiveWindow;
    Rect _arrangedFor;
};

} // namespace dravelund::TollwickSDK
