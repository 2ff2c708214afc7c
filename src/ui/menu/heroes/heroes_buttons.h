#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {

class HeroData;
class IHeroUpgradeService;
class IStorageService;
struct MainMenuMasksContext;
class MaskedAreaView;
class NotificationCircleView;

// The hub's heroes button: a dot while some hero has an upgrade that the gold covers or an ambition stage to claim,
// and a pulse when the hub presses it for the player. The hub's own view wires its presses.
class HeroesMainMenuButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void UpdateNotificationCircle() const;
    Routine ClickEffect();
    const LockedView& GetLockedView() const { return _lockedView; }

    Event<> ClickedEvent;

private:
    void Start() override;
    void OnEnable() override { UpdateNotificationCircle(); }

    Ref<Transform> _root;
    Ref<engine::Button> _button;
    LockedView _lockedView;
    Ref<NotificationCircleView> _notificationCircleView;
    float _upDuration = 0.35f, _downDuration = 0.35f, _scale = 1.1f;
    Ref<IHeroUpgradeService> _heroUpgrades;
    Ref<MainMenuMasksContext> _masks;
    Ref<MaskedAreaView> _maskedAreaView;
};

// Opens the previewed hero's mind: unlocked only for an unlocked hero once the tutorial has opened minds.
class MindButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void ConfigureMindButton(const HeroData& previewHero) const;

    Event<> ClickedEvent;

private:
    void Awake() override;
    void Start() override;

    Ref<engine::Button> _mindButton;
    Ref<engine::Image> _icon;
    Ref<MaskedAreaView> _mindScreenMask;
    Ref<GameObject> _mindButtonUnlockedView, _mindButtonLockedView;
    SerializedDictionary<AssetRef<dravelund::HeroData>, AssetRef<Sprite>> _heroMindIconsMap;
    Ref<IStorageService> _storage;
    Ref<MainMenuMasksContext> _masks;
};

// Starts a comic, with a bar that empties as the comic loads.
class ShowComicButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup() const { SetLoadedView(); }
    void Disable() const { SetLoadingView(); }
    // Looks unusable while it still takes presses, which come to nothing.
    void SetGreyedOut(bool greyedOut) const;
    void SetLoadedView() const;
    void SetLoadingView() const;
    void SetLoadingProgress(float progress) const;

    Event<> OnClickEvent;

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<engine::Button> _button;
    Ref<engine::Image> _loadingProgressImage;
};

} // namespace dravelund
