#pragma once

#include "engine/base/namespaces.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace dravelund::TollwickSDK {

struct PrivacyPolicyTexts;

// One layout of the privacy window.
class PrivacyWindowView : public UiComponent {
public:
    void Describe(Fields& fields) override;

    void SetTexts(const PrivacyPolicyTexts& texts, const std::string& description) const;
    void SetAppIcon(AssetRef<Sprite> icon) const { _icon->SetSprite(icon); }
    // A share of its parent, up to a limit.
    void UpdateViewSize() const;

    Ref<Button> AcceptButton, PrivacyLinkButton, TermsLinkButton;

private:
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
    void Fill(const PrivacyWindowView& view);
    void Arrange();

    Ref<RectTransform> _safeAreaRect;
    float _landscapeStartWidth = 481;
    Ref<PrivacyWindowView> _portraitWindow, _landscapeWindow;
    AssetRef<Sprite> _defaultIcon;
    Rect _arrangedFor;
};

} // namespace dravelund::TollwickSDK
