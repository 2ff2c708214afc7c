/*
 * Shows the comic's buttons, the hand that hints at dragging and the request to turn the device,
 * and passes clicks on as events without deciding what they lead to. Each view animates through a
 * routine whose handle it keeps, and stops the old one before it starts another, so that two do
 * not write the same colours or positions at once. The views with buttons subscribe to them in
 * Awake and unsubscribe in OnDestroy, with themselves as the key.
 */
#include "ui/comics/comic_views.h"

#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravelund::comics {

void AutoShowComicView::Describe(Fields& fields) {
    fields("nextButtonEnableColor", _nextButtonEnableColor);
    fields("nextButtonDisableColor", _nextButtonDisableColor);
    fields("showDuration", _showDuration).AtLeast(0);
    fields("hideDuration", _hideDuration).AtLeast(0);
    fields("exitButton", _exitButton).Required();
    fields("nextButton", _nextButton).Required();
    fields("nextButtonText", _nextButtonText).Required();
    fields("nextButtonGroup", _nextButtonGroup).Required();
    // Fade and ShowNextLabel divide by this difference in alpha.
    fields.Check([this] { return _nextButtonEnableColor.A != _nextButtonDisableColor.A; },
                 "Next's enabled and disabled colours must differ in alpha");
}

void AutoShowComicView::Awake() {
    _nextButton->OnClick.Subscribe(this, [this] { OnNextButtonClickEvent.Raise(); });
    _exitButton->OnClick.Subscribe(this, [this] { OnExitButtonClickEvent.Raise(); });
}

// A button may be gone before the view, hence the checks.
void AutoShowComicView::OnDestroy() {
    if (_nextButton) _nextButton->OnClick.Unsubscribe(this);
    if (_exitButton) _exitButton->OnClick.Unsubscribe(this);
}

void AutoShowComicView::ShowScreen() {
    _fade.Stop();
    _nextButton->GetObject().SetActive(true);
    _exitButton->GetObject().SetActive(true);
    _fade = StartRoutine(Fade(_nextButtonEnableColor, _nextButtonDisableColor, _showDuration));
}

// Both buttons stay active, so Next can still be pressed during the fade and after it;
// AutoShowComicState ignores such a press through _canShowNext.
void AutoShowComicView::HideScreen() {
    _fade.Stop();
    _fade = StartRoutine(Fade(_nextButtonDisableColor, _nextButtonEnableColor, _hideDuration));
}

void AutoShowComicView::ForceHide() const {
    _nextButton->GetObject().SetActive(false);
    _exitButton->GetObject().SetActive(false);
}

Routine AutoShowComicView::Fade(Color target, Color away, float fullDuration) {
    const Color start = _nextButtonText->GetColor();
    // How much of the way from away to target the label has already come. With alphas 0.2 and 1
    // and the label at 0.6 it is 0.5, so a fade of 0.3 seconds takes 0.15. Clamp01 keeps a label
    // outside the two colours from giving a negative time or more than the full one.
    const float done = (start.A - away.A) / (target.A - away.A);
    co_await TweenExtensions::Color([this](Color color) { ShowNextLabel(color); }, start, target,
                                    fullDuration * Clamp01(1 - done));
}

void AutoShowComicView::ShowNextLabel(Color color) const {
    _nextButtonText->SetColor(color);
    const float span = _nextButtonEnableColor.A - _nextButtonDisableColor.A;
    // The sign of span cancels out, so this holds even if the disabled colour is the more opaque
    // one. Alpha 0.6 between 0.2 and 1 shows the button at half.
    _nextButtonGroup->SetAlpha(Clamp01((color.A - _nextButtonDisableColor.A) / span));
}

void ShowComicView::Describe(Fields& fields) {
    fields("moveTopDuration", _moveTopDuration).Positive();
    fields("moveBottomDuration", _moveBottomDuration).Positive();
    fields("root", _root).Required();
    fields("handStartPosition", _handStartPosition).Required();
    fields("handFinishPosition", _handFinishPosition).Required();
    fields("hand", _hand).Required();
    fields("exitButton", _exitButton).Required();
}

void ShowComicView::Awake() {
    _exitButton->OnClick.Subscribe(this, [this] { OnExitButtonClickEvent.Raise(); });
}

void ShowComicView::OnDestroy() {
    if (_exitButton) _exitButton->OnClick.Unsubscribe(this);
}

// Calling it again restarts the hand from its start position instead of running two routines.
void ShowComicView::ForceShow() {
    _root->SetActive(true);
    _hand->GetObject().SetActive(true);
    _hand->SetPosition(_handStartPosition->Position());
    _handRoutine.Stop();
    _handRoutine = StartRoutine(MoveHand());
}

// Called on each drag step, so it returns at once when the hand has already stopped.
void ShowComicView::StopHandAnimation() {
    if (!_handRoutine.IsRunning()) return;
    _handRoutine.Stop();
    _hand->GetObject().SetActive(false);
    _handRoutine = {};
}

void ShowComicView::ForceHide() {
    StopHandAnimation();
    _root->SetActive(false);
}

// Has no end of its own and runs until it is stopped from outside. The marker positions are read
// anew for each leg, so a changed layout is followed from the next leg on.
Routine ShowComicView::MoveHand() const {
    while (true) {
        co_await TweenExtensions::Move(_hand, _handStartPosition->Position(), _handFinishPosition->Position(),
                                       _moveTopDuration);
        co_await TweenExtensions::Move(_hand, _handFinishPosition->Position(), _handStartPosition->Position(),
                                       _moveBottomDuration);
    }
}

void ComicScreenOrientationView::Describe(Fields& fields) {
    fields("disableBackgroundImageColor", _disableBackgroundImageColor);
    fields("enableBackgroundImageColor", _enableBackgroundImageColor);
    fields("disableRotateIconColor", _disableRotateIconColor);
    fields("enableRotateIconColor", _enableRotateIconColor);
    fields("showDuration", _showDuration).AtLeast(0);
    fields("hideDuration", _hideDuration).AtLeast(0);
    fields("backgroundImage", _backgroundImage).Required();
    // Fade reads the first icon's colour, so the list may not be empty.
    fields("rotateScreenIconImages", _rotateScreenIconImages).NotEmpty();
    fields.Operation("ForceShow", [this] { ForceShow(); });
    fields.Operation("Show", [this] { Show(); });
    fields.Operation("Hide", [this] { Hide(); });
}

void ComicScreenOrientationView::ForceShow() const {
    SwitchOn(true);
    _backgroundImage->SetColor(_enableBackgroundImageColor);
    for (const Ref<Image>& icon : _rotateScreenIconImages)
        icon->SetColor(_enableRotateIconColor);
}

void ComicScreenOrientationView::Show() {
    // A hide still running would otherwise switch the images off when it ends.
    _fade.Stop();
    SwitchOn(true);
    _fade = StartRoutine(Fade(_enableBackgroundImageColor, _enableRotateIconColor, _showDuration, false));
}

void ComicScreenOrientationView::Hide() {
    _fade.Stop();
    // Like the show, it fades what is switched on, and switches it off only at its end.
    SwitchOn(true);
    _fade = StartRoutine(Fade(_disableBackgroundImageColor, _disableRotateIconColor, _hideDuration, true));
}

void ComicScreenOrientationView::SwitchOn(bool on) const {
    _backgroundImage->GetObject().SetActive(on);
    for (const Ref<Image>& icon : _rotateScreenIconImages)
        icon->GetObject().SetActive(on);
}

// Starts from the colours now set, so a reversed fade does not jump, but it takes the full
// duration however little is left. The first icon's colour stands for every icon. The lambda
// refers to locals of this routine, which stay alive in its frame while the co_await lasts.
Routine ComicScreenOrientationView::Fade(Color background, Color icons, float duration, bool thenSwitchOff) const {
    const Color backgroundStart = _backgroundImage->GetColor();
    const Color iconStart = _rotateScreenIconImages.front()->GetColor();
    co_await TweenExtensions::Progress(duration, [&](float progress) {
        const float t = Clamp01(progress);
        _backgroundImage->SetColor(backgroundStart + (background - backgroundStart) * t);
        for (const Ref<Image>& icon : _rotateScreenIconImages)
            icon->SetColor(iconStart + (icons - iconStart) * t);
    });
    // Reached only when the fade runs to its end; a Stop before that leaves the images on.
    if (thenSwitchOff) SwitchOn(false);
}

} // namespace dravelund::comics
