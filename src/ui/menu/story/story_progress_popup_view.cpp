/*
 * Fills the story pop-up from its view model and fades it in and out. Initialize sets up each
 * stage part, then listens for the view model's show and hide requests, and a press on the close
 * button goes back to the view model as a Close call. Show and Hide both run the same Animate
 * routine, whose handle is shared, so a new request replaces the one in progress. Awake puts the
 * widgets in the hidden pose from which the first showing starts.
 */
#include "ui/menu/story/story_progress_popup_view.h"

#include "core/utils/tweens.h"
#include "kit/animation/image_sheet_animator.h"

namespace dravelund {

void ClosePopupButton::Describe(Fields& fields) {
    fields("isActive", _isActive);
    fields("activeColor", _activeColor);
    fields("inactiveColor", _inactiveColor);
    fields("button", _button).Required();
    fields("image", _image).Required();
}

void ClosePopupButton::Awake() {
    _button->OnClick.Subscribe(this, [this] {
        // The flag is tested at each press, so switching the button off needs no unsubscribing; it
        // stays subscribed and the press is dropped.
        if (_isActive) OnButtonClickEvent.Raise();
    });
}

void ClosePopupButton::ForceSetActive() {
    _isActive = true;
    _image->SetColor(_activeColor);
}

void ClosePopupButton::ForceSetInactive() {
    _isActive = false;
    _image->SetColor(_inactiveColor);
}

void StageProgressPartView::Describe(Fields& fields) {
    GuiStageProgressPart::Describe(fields);
    fields("backgroundLockedColor", _backgroundLockedColor);
    fields("backgroundUnlockedColor", _backgroundUnlockedColor);
    fields("button", _button).Required();
    fields("background", _background).Required();
    fields("numberLabel", _numberLabel);
    fields("partNumber", _partNumber);
}

void StageProgressPartView::Awake() {
    // The number is read when the press comes, so listeners get the one from the latest Setup.
    _button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(_partNumber); });
}

void StageProgressPartView::Setup(int partNumber, bool isRewardReceived, bool rewardIsLocked) {
    _partNumber = partNumber;
    if (_numberLabel) _numberLabel->SetText(std::to_string(partNumber));
    // Lit only while the reward is still to come and the stage is reached. With two stages
    // completed and no reward received, parts 1 and 2 are lit and part 3 is not; once the reward
    // is received, no part is.
    SetState(!(isRewardReceived || rewardIsLocked));
    SetRewardLocked(rewardIsLocked);
}

void StageProgressPartView::SetRewardLocked(bool isLocked) const {
    _background->SetColor(isLocked ? _backgroundLockedColor : _backgroundUnlockedColor);
}

void StoryModeProgressPopupView::Describe(Fields& fields) {
    fields("showDuration", _showDuration).AtLeast(0);
    fields("hideDuration", _hideDuration).AtLeast(0);
    fields("shownColor", _shownColor);
    fields("hiddenColor", _hiddenColor);
    fields("shownScale", _shownScale);
    fields("hiddenScale", _hiddenScale);
    fields("root", _root).Required();
    fields("background", _background).Required();
    fields("popup", _popup).Required();
    fields("stageParts", _stageParts);
    fields("closeButton", _closeButton).Required();
    fields("characterAnimator", _characterAnimator);
}

void StoryModeProgressPopupView::Awake() {
    _root->SetActive(false);
    _background->SetColor(_hiddenColor);
    _popup->SetLocalScale(Vec3(_hiddenScale));
    _closeButton->GetObject().SetActive(true);
    _closeButton->OnClick.Subscribe(this, [this] {
        if (HasViewModel()) ViewModel().Close();
    });
}

void StoryModeProgressPopupView::Initialize() {
    StoryModeProgressViewModel& viewModel = ViewModel();
    for (int i = 0; i < static_cast<int>(_stageParts.size()); ++i) {
        // The index counts from zero and the parts from one: with CompletedStageNumber at 2,
        // indices 0 and 1 are reached, which are parts 1 and 2.
        const bool reached = i < viewModel.CompletedStageNumber;
        _stageParts[i]->Setup(i + 1, viewModel.IsRewardReceived, !reached);
    }
    viewModel.OnShowRequestedEvent.Subscribe(this, &StoryModeProgressPopupView::Show);
    viewModel.OnHideRequestedEvent.Subscribe(this, &StoryModeProgressPopupView::Hide);
}

void StoryModeProgressPopupView::Dispose() {
    if (!HasViewModel()) return;
    ViewModel().OnShowRequestedEvent.Unsubscribe(this);
    ViewModel().OnHideRequestedEvent.Unsubscribe(this);
}

void StoryModeProgressPopupView::Show() {
    // Two tweens running at once would both write the colour and scale. Stopping a fade-out also
    // keeps it from switching the root off under the new showing.
    _animation.Stop();
    _root->SetActive(true);
    if (_characterAnimator && ViewModel().IdleAnimation) _characterAnimator->Play(ViewModel().IdleAnimation);
    _animation = StartRoutine(Animate(_shownColor, _shownScale, _showDuration, false));
}

void StoryModeProgressPopupView::Hide() {
    _animation.Stop();
    _animation = StartRoutine(Animate(_hiddenColor, _hiddenScale, _hideDuration, true));
}

Routine StoryModeProgressPopupView::Animate(Color color, float scale, float duration, bool thenHide) {
    // Starts from the present look, not from the opposite pose, so a reversal does not jump:
    // closed at scale 0.9 on the way from 0.8 to 1, the pop-up shrinks from 0.9, over the full
    // hide duration.
    const Color fromColor = _background->GetColor();
    const float fromScale = _popup->LocalScale().x;
    co_await TweenExtensions::Progress(duration, [=, this](float p) {
        _background->SetColor(Lerp(fromColor, color, p));
        _popup->SetLocalScale(Vec3(Lerp(fromScale, scale, p)));
    });
    // The root goes inactive only after the fade-out has run, or the fade would not be seen.
    if (!thenHide) co_return;
    if (_characterAnimator) _characterAnimator->Stop();
    _root->SetActive(false);
}

} // namespace dravelund
