/*
 * Shows how many of a hero's slots are taken, as uncovered views, a slider and an animated
 * portrait. SetViewModel hooks up two paths. The show event runs ForceSetView, which sets slots
 * and slider outright and restarts the portrait. A change of the amount runs
 * ActiveDiseasesAmountChangeHandler, which tweens the slider and the newest slot and leaves the
 * other slots as they stand.
 */
#include "ui/menu/widgets/diseases_progress_panel.h"

#include "core/utils/tweens.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

void HeroDeceaseView::Describe(Fields& fields) {
    fields("activateAnimationDuration", _activateAnimationDuration).AtLeast(0);
    fields("maskCanvasGroup", _maskCanvasGroup).Required();
    fields("button", _button).Required();
}

void HeroDeceaseView::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(*this); });
}

// The mask covers a free slot, so a taken one is shown by switching the mask off.
void HeroDeceaseView::ForceSetActive() const {
    _maskCanvasGroup->GetObject().SetActive(false);
}

void HeroDeceaseView::ForceSetInactive() const {
    _maskCanvasGroup->GetObject().SetActive(true);
}

Routine HeroDeceaseView::ActivationFade() {
    co_await TweenExtensions::ReverseProgress(_activateAnimationDuration,
                                              [this](float p) { _maskCanvasGroup->SetAlpha(p); });
}

void DiseasesProgressPanel::Describe(Fields& fields) {
    fields("changeDiseasesAnimationDuration", _changeDiseasesAnimationDuration).AtLeast(0);
    fields("scaleAnimationCurve", _scaleAnimationCurve);
    fields("diseaseViews", _diseaseViews);
    fields("progressSlider", _progressSlider).Required();
    fields("heroPreview", _heroPreview).Required();
}

void DiseasesProgressPanel::SetViewModel(DiseasesProgressViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.OnShowEvent.Subscribe(this, &DiseasesProgressPanel::ForceSetView);
    viewModel.OnActiveDiseasesAmountChanged.Subscribe(this, &DiseasesProgressPanel::ActiveDiseasesAmountChangeHandler);
}

float DiseasesProgressPanel::Fraction() const {
    const int max = ViewModel().MaxHeroDeceases();
    // The casts keep the fraction: 2 of 5 gives 0.4, where integer division would give 0. A
    // maximum of 0 yields an empty slider instead of a division by zero.
    return max > 0 ? static_cast<float>(ViewModel().ActiveDiseasesAmount) / static_cast<float>(max) : 0;
}

void DiseasesProgressPanel::ForceSetView() {
    const DiseasesProgressViewModel& model = ViewModel();
    // The smaller count wins, so neither a short list of views nor a low maximum is overrun: a
    // maximum of 5 with 3 views touches indices 0 to 2.
    const int slots = std::min(model.MaxHeroDeceases(), static_cast<int>(_diseaseViews.size()));
    for (int i = 0; i < slots; ++i) {
        if (i < model.ActiveDiseasesAmount)
            _diseaseViews[i]->ForceSetActive();
        else
            _diseaseViews[i]->ForceSetInactive();
        _diseaseViews[i]->DisableButton();
    }
    _progressSlider->SetValue(Fraction());
    const SkinData* skin = model.SkinData.Get();
    if (!GetObject().ActiveInHierarchy() || !skin || !skin->Animations()) return;
    // AnimateCharacterImage never ends by itself once it has an animation; left running, the old
    // loop would go on writing its sprites to the same image.
    _characterAnimation.Stop();
    _characterAnimation = StartRoutine(AnimateCharacterImage(_heroPreview, skin->Animations()->IdleAnimation()));
}

void DiseasesProgressPanel::ActiveDiseasesAmountChangeHandler() {
    // With a maximum of 5, going from 2 to 3 slides the value from 0.4 to 0.6.
    const float from = _progressSlider->Value(), to = Fraction();
    StartRoutine(TweenExtensions::Progress(
        _changeDiseasesAnimationDuration, [this, from, to](float p) { _progressSlider->SetValue(Lerp(from, to, p)); }));
    // The amount is a count, so 3 means index 2 is the newest. An amount of 0 gives -1 and ends
    // here, with the slider already on its way down.
    const int newest = ViewModel().ActiveDiseasesAmount - 1;
    if (newest < 0 || newest >= static_cast<int>(_diseaseViews.size())) return;
    const Ref<HeroDeceaseView> slot = _diseaseViews[newest];
    if (Transform* parent = slot->GetTransform().Parent()) {
        const Ref<Transform> scaled(parent);
        StartRoutine(TweenExtensions::Progress(_changeDiseasesAnimationDuration, [this, scaled](float p) {
            if (scaled) scaled->SetLocalScale(Vec3(_scaleAnimationCurve.Evaluate(p)));
        }));
    }
    StartRoutine(slot->ActivationFade());
}

Routine DiseasesProgressPanel::AnimateCharacterImage(Ref<Image> image, AssetRef<SheetAnimationSo> idleAnimation) {
    if (!idleAnimation) co_return;
    SheetAnimationComponent animation;
    SwitchCurrentAnimation(animation, idleAnimation);
    while (true) {
        // The portrait plays at three quarters of the figure's speed.
        animation.IncreaseDeltaTimeSum(Time::Delta() * 0.75f);
        if (animation.CanShowNextFrame()) SetCharacterSprite(*image, animation.GetNextFrame());
        co_await NextFrame();
    }
}

void DiseasesProgressPanel::SetCharacterSprite(Image& image, const AssetRef<Sprite>& sprite) {
    image.SetSprite(sprite);
    if (!sprite) return;
    const SpriteShape& shape = sprite->Shape();
    const Vec2 size = shape.TextureRect.Size();
    // The pivot is turned from the sprite's units into a share of its size: (32, 16) in a 64 by 64
    // rectangle becomes (0.5, 0.25). The test above it keeps an empty rectangle from dividing by
    // zero.
    if (size.x > 0 && size.y > 0) image.GetRect().SetPivot(shape.Pivot / size);
}

} // namespace dravelund
