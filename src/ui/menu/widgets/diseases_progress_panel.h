#pragma once

#include "engine/animation/keyframes.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/menu/diseases/diseases_progress_view_model.h"

namespace dravelund {

namespace engine {
class CanvasGroup;
class Slider;
} // namespace engine
class SheetAnimationSo;

// One of a hero's disease slots: covered while it is free.
class HeroDeceaseView : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceSetActive() const;
    void ForceSetInactive() const;
    void EnableButton() const { _button->SetInteractable(true); }
    void DisableButton() const { _button->SetInteractable(false); }
    // The cover fades away.
    Routine ActivationFade();

    Event<HeroDeceaseView&> OnButtonClickEvent;

private:
    void Awake() override;

    float _activateAnimationDuration = 0.5f;
    Ref<CanvasGroup> _maskCanvasGroup;
    Ref<Button> _button;
};

// The slots a hero has taken of the most he can carry, beside his idle figure.
class DiseasesProgressPanel : public BaseView<DiseasesProgressViewModel> {
public:
    void Describe(Fields& fields) override;
    void SetViewModel(DiseasesProgressViewModel& viewModel) override;

    void ForceSetView();
    void ActiveDiseasesAmountChangeHandler();
    Routine AnimateCharacterImage(Ref<Image> image, AssetRef<SheetAnimationSo> idleAnimation);
    // Keeps the sprite's own pivot at the image's anchor.
    static void SetCharacterSprite(Image& image, const AssetRef<Sprite>& sprite);

private:
    float Fraction() const;

    float _changeDiseasesAnimationDuration = 0.5f;
    AnimationCurve _scaleAnimationCurve;
    std::vector<Ref<HeroDeceaseView>> _diseaseViews;
    Ref<Slider> _progressSlider;
    Ref<Image> _heroPreview;
    RoutineHandle _characterAnimation;
};

} // namespace dravelund
