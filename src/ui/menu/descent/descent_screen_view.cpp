/*
 * Runs the screen on which a player picks a descent world: a snapping row of world elements, the
 * unlock animation and a row of dots. Initialize builds one element per world; a snap goes to
 * OnSelected, which offers the world to the view model and raises PreviewWorldIdxChanged, and the
 * dots recolour from that. Show compares the saved unlock index with the last one seen to decide
 * between simply selecting and playing the unlock. Elements, snap targets and dots are all
 * addressed by the same world index, so their order must stay that of GetAllWorlds.
 */
#include "ui/menu/descent/descent_screen_view.h"

#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fitters.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_service.h"
#include "scenario/run_scenario.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "ui/menu/descent/better_than.h"
#include "ui/menu/widgets/menu_widgets.h"
#include "ui/run/effects/flash_image_transition.h"

#include <algorithm>

namespace dravelund {

void DescentWorldUiElement::Describe(Fields& fields) {
    fields("canvasGroup", _canvasGroup).Required();
    fields("art", _art).Required();
    fields("artAspect", _artAspect);
    fields("nameLabel", _nameLabel).Required();
    fields("heatLabel", _heatLabel).Required();
    fields("rewardLabel", _rewardLabel).Required();
    fields("betterThanLabel", _betterThanLabel).Required();
    fields("recommendedPowerLabel", _recommendedPowerLabel).Required();
    fields("heatFormatKey", _heatFormatKey).Required();
    fields("betterThanFormatKey", _betterThanFormatKey).Required();
    fields("rewardFormatKey", _rewardFormatKey).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("heatGroup", _heatGroup).Required();
    fields("heatCanvasGroup", _heatCanvasGroup).Required();
    fields("betterThanGroup", _betterThanGroup).Required();
    fields("rewardGroup", _rewardGroup).Required();
    fields("rewardCanvasGroup", _rewardCanvasGroup).Required();
    fields("lockImage", _lockImage).Required();
    fields("lockStartColor", _lockStartColor);
    fields("lockEndColor", _lockEndColor);
    fields("lockStartScale", _lockStartScale);
    fields("lockEndScale", _lockEndScale);
}

// Fills a fresh copy of the template. It does not turn back on the groups that ShowLockedView
// switches off, so an element that was locked is restored by Unlock instead.
void DescentWorldUiElement::Setup(DescentWorldConfig& world, bool unlocked, int heatHighScore, float betterThan) {
    WorldConfig = AssetRef<DescentWorldConfig>(&world);
    _art->SetSprite(world.WorldSprite());
    if (world.WorldSprite() && _artAspect) {
        const Vec2 size = world.WorldSprite()->Shape().TextureRect.Size();
        // The height check avoids a division by zero; a 300 by 200 sprite gives 1.5.
        if (size.y > 0) _artAspect->SetAspectRatio(size.x / size.y);
    }
    _nameLabel->SetText(world.WorldName().GetString());
    const std::string gold = world.GoldRewardPerLevel() != 0
                                 ? _currencyToStringSo->GenerateString(CurrencyEnum::Gold, world.GoldRewardPerLevel())
                                 : "";
    const std::string keys = world.KeysRewardPerLevel() != 0
                                 ? _currencyToStringSo->GenerateString(CurrencyEnum::Key, world.KeysRewardPerLevel())
                                 : "";
    _rewardLabel->SetLocalizationKey(_rewardFormatKey);
    // With neither currency the label is emptied, or the format's own text would show around two
    // blanks. With one, the other parameter is an empty string.
    if (gold.empty() && keys.empty())
        _rewardLabel->SetValue("");
    else
        _rewardLabel->SetParameters(gold, keys);
    _heatLabel->SetLocalizationKey(_heatFormatKey);
    // A high score of 4 is shown as 5.
    _heatLabel->SetParameters(heatHighScore + 1);
    ShowBetterThan(*_betterThanLabel, _betterThanFormatKey, betterThan);
    _lockImage->GetObject().SetActive(false);
    if (!unlocked) ShowLockedView();
    _recommendedPowerLabel->SetText(std::to_string(world.PowerLevelRequirement()));
}

// Sets the starting point that Unlock animates from: art black, fading groups at alpha 0, lock at
// its start look. UnlockSequence also uses it on a world that is already unlocked.
void DescentWorldUiElement::ShowLockedView() const {
    _lockImage->GetObject().SetActive(true);
    SetLockColor(0);
    _art->SetColor(Color(0, 0, 0, 1));
    _heatGroup->SetActive(false);
    _heatCanvasGroup->SetAlpha(0);
    _betterThanGroup->SetActive(false);
    _rewardGroup->SetActive(false);
    _rewardCanvasGroup->SetAlpha(0);
}

Routine DescentWorldUiElement::Unlock() {
    _heatGroup->SetActive(true);
    // This group has no canvas group to fade it, so it appears at once, while the other two come
    // in from alpha 0.
    _betterThanGroup->SetActive(true);
    _rewardGroup->SetActive(true);
    // At f = 0.5 the art is tinted half dark and both groups are half opaque; at 1 the art has its
    // own colours. The lock image stays active and ends at its end colour and scale.
    co_await TweenExtensions::Progress(1, [this](float f) {
        SetLockColor(f);
        _art->SetColor(Color(f, f, f, 1));
        _heatCanvasGroup->SetAlpha(f);
        _rewardCanvasGroup->SetAlpha(f);
    });
}

void DescentWorldUiElement::SetLockColor(float f) const {
    _lockImage->SetColor(Lerp(_lockStartColor, _lockEndColor, f));
    _lockImage->GetTransform().SetLocalScale(Vec3(Lerp(_lockStartScale, _lockEndScale, f)));
}

void DescentScreenMobileView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("elementTemplate", _elementTemplate).Required();
    fields("listRoot", _listRoot).Required();
    fields("levelsCenterPivot", _levelsCenterPivot).Required();
    fields("flash", _flash);
    fields("scrollSnap", _scrollSnap).Required();
    fields("prepareButton", _prepareButton).Required();
    fields("closeButton", _closeButton).Required();
}

void DescentScreenMobileView::Inject(Container& services) {
    services.Inject(_instantiator, _storage, _descent, _heat);
}

void DescentScreenMobileView::Awake() {
    _elementTemplate->GetObject().SetActive(false);
    _root->SetActive(false);
    _prepareButton->OnClick.Subscribe(this, [this] { ViewModel().OpenHeatScreen(); });
    _closeButton->OnClick.Subscribe(this, &DescentScreenMobileView::RequestScreenClose);
}

void DescentScreenMobileView::Initialize() {
    DescentScreenViewModel& model = ViewModel();
    model.OnShowRequestedEvent.Subscribe(this, &DescentScreenMobileView::Show);
    model.OnHideRequestedEvent.Subscribe(this, &DescentScreenMobileView::Hide);
    std::vector<Ref<RectTransform>> rects;
    for (const AssetRef<DescentWorldConfig>& world : _descent->GetAllWorlds()) {
        // Heat records are looked up by world index, which must equal the element's place in
        // _elements, since Show and UnlockSequence use it as a subscript.
        const int idx = _descent->GetWorldIdx(*world);
        const Ref<DescentWorldUiElement> element = _instantiator->Instantiate(_elementTemplate, &*_listRoot);
        element->GetObject().SetActive(true);
        element->Setup(*world, _descent->IsUnlocked(*world), _heat->GetHeatHighScore(idx),
                       _heat->GetBetterThanRating(idx));
        _elements.push_back(element);
        rects.emplace_back(&element->Rect());
    }
    _scrollSnap->Setup(std::move(rects));
    _scrollSnap->SelectedElement.Subscribe(this, &DescentScreenMobileView::OnSelected, false);
}

void DescentScreenMobileView::Dispose() {
    // Either side may be absent here: no view model was set, or the scroll component is gone
    // already.
    if (HasViewModel()) {
        ViewModel().OnShowRequestedEvent.Unsubscribe(this);
        ViewModel().OnHideRequestedEvent.Unsubscribe(this);
    }
    if (_scrollSnap) _scrollSnap->SelectedElement.Unsubscribe(this);
}

void DescentScreenMobileView::OnSelected(int index) {
    if (index < 0 || index >= static_cast<int>(_elements.size())) return;
    // The prepare button is offered only for a world that the view model accepts; the preview is
    // raised either way, so the dots also follow a refused one.
    _prepareButton->GetObject().SetActive(ViewModel().TrySelectWorld(*_elements[index]->WorldConfig));
    PreviewWorldIdxChanged.Raise(index);
}

void DescentScreenMobileView::Show() {
    _root->SetActive(true);
    if (_flash) _flash->StartTransition();
    // Stopped first, so a second Show without a Hide does not leave two fades running.
    _fade.Stop();
    _fade = StartRoutine(FadeElements());
    const int selected = ViewModel().SelectedWorldIdx;
    if (selected >= 0 && selected < static_cast<int>(_elements.size())) _scrollSnap->SelectElement(selected);
    DescendModeStorageProvider& saved = _storage->DescendModeStorageProvider();
    const int unlocked = saved.GetUnlockedWorldIdx();
    // The unlock plays once per new world. With 2 unlocked and 1 last seen, the sequence starts
    // and 2 is stored at once, so a later Show only selects, even if the animation was cut short.
    if (saved.GetLastSeenWorldUnlockSequenceIdx() == unlocked) {
        StartRoutine(SelectLater(_descent->GetSelectedWorldIdx()));
    } else {
        _unlock = StartRoutine(UnlockSequence(_descent->GetWorldIdx(_descent->GetLatestUnlockedWorld())));
        saved.SetLastSceneWorldUnlockSequenceIdx(unlocked);
    }
}

Routine DescentScreenMobileView::SelectLater(int worldIdx) {
    co_await NextFrame();
    if (worldIdx >= 0 && worldIdx < static_cast<int>(_elements.size())) _scrollSnap->SelectElement(worldIdx);
}

Routine DescentScreenMobileView::UnlockSequence(int worldIdx) {
    co_await NextFrame();
    if (worldIdx < 0 || worldIdx >= static_cast<int>(_elements.size())) co_return;
    const Ref<DescentWorldUiElement> element = _elements[worldIdx];
    // The world is already unlocked; for a second it wears the locked look again, so that Unlock
    // has something to animate.
    element->ShowLockedView();
    _scrollSnap->SelectElement(worldIdx);
    co_await WaitForSeconds(1);
    co_await element->Unlock();
    _unlock = {};
}

// Runs until Hide stops it, and dims each world by its distance from the centre pivot.
Routine DescentScreenMobileView::FadeElements() {
    while (true) {
        const Vec3 centre = _levelsCenterPivot->Position();
        for (const Ref<DescentWorldUiElement>& element : _elements) {
            // In canvas units, so that the fade is the same on every screen.
            const float scale = std::max(element->GetTransform().LossyScale().x, 1e-4f);
            const Vec2 d = (Vec2(element->GetTransform().Position()) - Vec2(centre)) / scale;
            // At least 1, like the lower limit on scale, to keep the divisions away from zero.
            const float h = std::max(element->Rect().Height(), 1.f);
            // Squared distance is set against the plain height. With h = 400, alpha is 1 up to 20
            // units, 1 - 9600 / 40000 = 0.76 at 100 units, and reaches 0 near 201.
            element->Group().SetAlpha(1 - std::max(glm::dot(d, d) - h, 0.f) / (100 * h));
        }
        co_await NextFrame();
    }
}

void DescentScreenMobileView::Hide() {
    _root->SetActive(false);
    _fade.Stop();
}

void DescentScreenMobileView::RequestScreenClose() const {
    // The close button does nothing until the unlock sequence is over.
    if (_unlock.IsRunning()) return;
    ViewModel().Close();
}

void WorldSelectionDotView::Describe(Fields& fields) {
    fields("screen", _screen).Required();
    fields("dotsRoot", _dotsRoot).Required();
    fields("dotTemplate", _dotTemplate).Required();
    fields("selectedColor", _selectedColor);
    fields("selectedButLockedColor", _selectedButLockedColor);
    fields("unlockedColor", _unlockedColor);
    fields("lockedColor", _lockedColor);
}

void WorldSelectionDotView::Inject(Container& services) {
    services.Inject(_instantiator, _descent);
}

void WorldSelectionDotView::Start() {
    _dotTemplate->GetObject().SetActive(false);
    const int selected = _descent->GetSelectedWorldIdx();
    for (int i = 0; i < static_cast<int>(_descent->GetAllWorlds().size()); ++i) {
        const Ref<Image> dot = _instantiator->Instantiate(_dotTemplate, &*_dotsRoot);
        dot->GetObject().SetActive(true);
        const bool unlocked = _descent->IsUnlocked(*_descent->GetAllWorlds()[i]);
        dot->SetColor(!unlocked ? _lockedColor : i == selected ? _selectedColor : _unlockedColor);
        _dots.push_back(dot);
    }
    _screen->PreviewWorldIdxChanged.Subscribe(this, [this](int index) {
        // Tweens still under way are stopped first, or an old and a new one would pull the same
        // dot towards different colours.
        for (RoutineHandle& tween : _tweens)
            tween.Stop();
        _tweens.clear();
        for (int i = 0; i < static_cast<int>(_dots.size()); ++i)
            _tweens.push_back(StartRoutine(TweenExtensions::Color(_dots[i], ColorOf(i, index), 0.25f)));
    });
}

// The unlock state is asked for each time, so a world unlocked since Start takes its new colour at
// the next change of preview.
Color WorldSelectionDotView::ColorOf(int world, int selected) const {
    const bool unlocked = _descent->IsUnlocked(*_descent->GetAllWorlds()[world]);
    if (unlocked) return world == selected ? _selectedColor : _unlockedColor;
    return world == selected ? _selectedButLockedColor : _lockedColor;
}

void WorldSelectionDotView::OnDestroy() {
    // The handler captures this view, so it must not outlive it; the screen may be destroyed
    // first.
    if (_screen) _screen->PreviewWorldIdxChanged.Unsubscribe(this);
}

} // namespace dravelund
