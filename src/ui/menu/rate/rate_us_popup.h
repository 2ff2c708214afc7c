#pragma once

#include "core/utils/observable.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/rate/rate_us.h"

namespace dravelund {

class PopupPanelView;

class RateUsStar : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsActive() const { return _isActive; }
    void SetActive();
    void SetInactive();

    // Whether it was lit when pressed.
    Event<bool> OnStarClickEvent;

private:
    void Awake() override;

    bool _isActive = false;
    AssetRef<Sprite> _activeSprite, _inactiveSprite;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
};

// A row of stars: a press lights every star up to the one pressed.
class RateUsStarsController : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup();
    void SetStarsInactive() const;

    // The lit stars from the first on.
    Observable<int> StarsCount{0};

private:
    void OnStarClick(std::size_t index, bool wasActive);

    std::vector<Ref<RateUsStar>> _stars;
};

class RateUsRateButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup();
    void SetActive();
    void SetInactive();

    Event<> OnButtonClickEvent;

private:
    Color _activeColor{1, 1, 1, 1}, _inactiveColor{0.5f, 0.5f, 0.5f, 1};
    float _activeAnimationDuration = 0.25f;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    RoutineHandle _tween;
};

// The prompt: stars to choose, a button to send them, and ways to say not now.
class RateUsPopup : public BaseView<RateUsViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;
    // Follows the view model's show and hide requests until disposed.
    void Initialize() override;
    void Dispose() override;

    void Show();
    void Hide();
    void ForceHide();

private:
    void Awake() override;
    void OnStarsCountChanged(int count);
    void RateUsButtonClickHandler() const;
    void NotNowButtonClickHandler() const;

    Ref<PopupPanelView> _root;
    Ref<RateUsStarsController> _rateUsStarsController;
    Ref<RateUsRateButton> _rateButton;
    std::vector<Ref<Button>> _notNowButtons;
};

} // namespace dravelund
