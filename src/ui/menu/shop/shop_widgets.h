#pragma once

#include "engine/base/date_time.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {

class IDailyShopRewardService;
class IIapService;
class IStorageService;
class MaskedAreaView;
class NotificationCircleView;
struct MainMenuMasksContext;

// Light that turns slowly behind a tile, and breathes in and out.
class GodRaysView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    Routine Breathe();

    Ref<Transform> _targetTransform;
    float _rotationSpeed = 15; // Degrees a second.
    float _startScale = 1, _targetScale = 1.2f;
    float _scaleDuration = 4;
};

// A spinner over a tile until the store has told its prices.
class ProductLoadingOverlay : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Ends once the store has answered.
    Routine Loading();

private:
    void OnEnable() override;

    Ref<GameObject> _root;
    Ref<Transform> _spinnerTransform;
    Ref<IIapService> _iapService;
};

// Tells a player who has the mind but never paid that the ads keep the game free.
class MandatoryAdsMessageView : public Component {
public:
    void Inject(Container& services) override;

private:
    void Start() override;

    Ref<IStorageService> _storageService;
};

// The hub's shop button, with a dot while a daily shop reward waits.
class ShopMainMenuButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    const LockedView& GetLockedView() const { return _lockedView; }

    Event<> ClickedEvent;

private:
    void Start() override;
    void OnDestroy() override;

    Ref<Button> _button;
    Ref<NotificationCircleView> _notificationCircleView;
    LockedView _lockedView;
    Ref<MaskedAreaView> _maskedAreaView;
    Ref<IDailyShopRewardService> _dailyShopRewardService;
    Ref<MainMenuMasksContext> _masks;
};

} // namespace dravelund
