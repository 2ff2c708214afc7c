/*
 * Declares a scrolled list of descent worlds, the card that draws one world, and a row of dots
 * that mirrors the list. The list screen keeps its cards in a vector and exposes them with an
 * event carrying a world index, while the dots hold a reference to that screen. A world is named
 * by its position throughout, so cards, dots and the index in the view model must keep the same
 * order.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/host/main_menu_gui.h"

namespace dravelund {

namespace engine {
class AspectRatioFitter;
class CanvasGroup;
} // namespace engine
class CurrencyToStringSo;
class DescentGameModeService;
class FlashImageTransition;
class IHeatService;
class IInstantiator;
class IStorageService;
class LocalizedTextWithParameters;
class ScrollSnap;

// One world of the list: its picture and name, what it asks and pays, and its best heat. Locked, it is a shadow.
class DescentWorldUiElement : public Component {
public:
    void Describe(Fields& fields) override;

    // Lock state, best heat and rating come in as plain values, so a card does not follow later
    // changes by itself; the caller sets it up again or runs the unlock.
    void Setup(DescentWorldConfig& world, bool unlocked, int heatHighScore, float betterThan);
    void ShowLockedView() const;
    // Over one second, from the locked look to the open one.
    Routine Unlock();

    // Dereferenced without a check: the card must sit on an object that has a RectTransform.
    RectTransform& Rect() const { return *RectTransform::Of(&GetObject()); }
    CanvasGroup& Group() const { return *_canvasGroup; }
    AssetRef<DescentWorldConfig> WorldConfig;

private:
    // Const because it touches only the objects the card refers to, not the card's own fields.
    void SetLockColor(float f) const;

    Ref<CanvasGroup> _canvasGroup, _heatCanvasGroup, _rewardCanvasGroup;
    Ref<Image> _art, _lockImage;
    Ref<AspectRatioFitter> _artAspect;
    Ref<Label> _nameLabel, _recommendedPowerLabel;
    Ref<LocalizedTextWithParameters> _heatLabel, _betterThanLabel, _rewardLabel;
    LocalizationKey _heatFormatKey, _betterThanFormatKey, _rewardFormatKey;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<GameObject> _heatGroup, _betterThanGroup, _rewardGroup;
    Color _lockStartColor, _lockEndColor;
    // Both ends start at 1, so the lock keeps its size unless the scene gives other values.
    float _lockStartScale = 1, _lockEndScale = 1;
};

class DescentScreenMobileView : public BaseView<DescentScreenViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize() override;
    void Dispose() override;
    void Show();
    void Hide();
    // Nothing while a world is being unlocked.
    void RequestScreenClose() const;

    // A reference to the screen's own list, not a copy, so it must not be kept beyond the screen's
    // life.
    const std::vector<Ref<DescentWorldUiElement>>& Elements() const { return _elements; }

    Event<int> PreviewWorldIdxChanged;

private:
    void Awake() override;
    void OnSelected(int index);
    Routine UnlockSequence(int worldIdx);
    Routine SelectLater(int worldIdx);
    Routine FadeElements();

    Ref<GameObject> _root;
    Ref<DescentWorldUiElement> _elementTemplate;
    Ref<Transform> _listRoot, _levelsCenterPivot;
    Ref<FlashImageTransition> _flash;
    Ref<ScrollSnap> _scrollSnap;
    Ref<Button> _prepareButton, _closeButton;
    Ref<IInstantiator> _instantiator;
    Ref<IStorageService> _storage;
    Ref<DescentGameModeService> _descent;
    Ref<IHeatService> _heat;
    std::vector<Ref<DescentWorldUiElement>> _elements;
    // Handles to running routines, kept so that each can be stopped or asked about later.
    RoutineHandle _unlock, _fade;
};

// A dot for each world under the list; the one in view is lit, and locked ones are dark.
class WorldSelectionDotView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void Start() override;
    void OnDestroy() override;
    // Two questions pick one of the four colours: whether this world is the selected one, and
    // whether it is open.
    Color ColorOf(int world, int selected) const;

    Ref<DescentScreenMobileView> _screen;
    Ref<Transform> _dotsRoot;
    Ref<Image> _dotTemplate;
    Color _selectedColor, _selectedButLockedColor, _unlockedColor, _lockedColor;
    Ref<IInstantiator> _instantiator;
    Ref<DescentGameModeService> _descent;
    std::vector<Ref<Image>> _dots;
    std::vector<RoutineHandle> _tweens;
};

} // namespace dravelund
