/*
 * Draws the rating prompt and turns presses into calls on its view model. A pressed star reports
 * to the row, the row updates the lit stars and their count, and a count above 0 switches the send
 * button on. Sending passes that count to the view model, and the not now buttons ask it to close;
 * the popup then closes once the view model requests it.
 */
#include "ui/menu/rate/rate_us_popup.h"

#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "shell/widgets/popup_panel_view.h"

namespace dravelund {

void RateUsStar::Describe(Fields& fields) {
    fields("activeSprite", _activeSprite).Required();
    fields("inactiveSprite", _inactiveSprite).Required();
    fields("button", _button).Required();
    fields("buttonImage", _buttonImage).Required();
}

void RateUsStar::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnStarClickEvent.Raise(_isActive); });
}

void RateUsStar::SetActive() {
    _isActive = true;
    _buttonImage->SetSprite(_activeSprite);
}

void RateUsStar::SetInactive() {
    _isActive = false;
    _buttonImage->SetSprite(_inactiveSprite);
}

void RateUsStarsController::Describe(Fields& fields) {
    fields("stars", _stars);
}

void RateUsStarsController::Setup() {
    StarsCount.SetValue(0);
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        // Taken off first, so that running Setup again leaves one subscription per star rather
        // than two.
        _stars[i]->OnStarClickEvent.Unsubscribe(this);
        _stars[i]->OnStarClickEvent.Subscribe(this, [this, i](bool wasActive) { OnStarClick(i, wasActive); });
    }
}

// The index counts from 0. With 3 of 5 stars lit, pressing index 2 changes nothing, pressing index
// 1 leaves 2 lit, and pressing index 4 lights all 5.
void RateUsStarsController::OnStarClick(std::size_t index, bool wasActive) {
    // The highest lit star pressed again keeps the count.
    if (wasActive && (index + 1 == _stars.size() || !_stars[index + 1]->IsActive())) return;
    for (std::size_t i = 0; i < _stars.size(); ++i)
        i <= index ? _stars[i]->SetActive() : _stars[i]->SetInactive();
    int lit = 0;
    while (lit < static_cast<int>(_stars.size()) && _stars[lit]->IsActive())
        ++lit;
    StarsCount.SetValue(lit);
}

void RateUsStarsController::SetStarsInactive() const {
    for (const Ref<RateUsStar>& star : _stars)
        star->SetInactive();
}

void RateUsRateButton::Describe(Fields& fields) {
    fields("activeColor", _activeColor);
    fields("inactiveColor", _inactiveColor);
    fields("activeAnimationDuration", _activeAnimationDuration).AtLeast(0);
    fields("button", _button).Required();
    fields("buttonImage", _buttonImage).Required();
}

void RateUsRateButton::Setup() {
    _button->OnClick.Unsubscribe(this);
    _button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(); });
}

void RateUsRateButton::SetInactive() {
    // A fade still running would paint over the inactive colour.
    _tween.Stop();
    _button->SetInteractable(false);
    _buttonImage->SetColor(_inactiveColor);
}

void RateUsRateButton::SetActive() {
    _button->SetInteractable(true);
    _tween.Stop();
    // Starts from the colour shown now, so another star chosen halfway through a fade from 0.5 to
    // 1 goes on from 0.75 without a jump back to grey.
    const Color from = _buttonImage->GetColor();
    _tween = StartRoutine(TweenExtensions::Progress(
        _activeAnimationDuration, [this, from](float t) { _buttonImage->SetColor(Lerp(from, _activeColor, t)); }));
}

void RateUsPopup::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("rateUsStarsController", _rateUsStarsController).Required();
    fields("rateButton", _rateButton).Required();
    fields("notNowButtons", _notNowButtons);
}

void RateUsPopup::Awake() {
    // Hidden from the start, until the view model asks for it.
    _root->CloseInstantly();
    _rateUsStarsController->Setup();
    _rateUsStarsController->StarsCount.Subscribe(this, [this](int count) { OnStarsCountChanged(count); });
    _rateButton->Setup();
    _rateButton->OnButtonClickEvent.Subscribe(this, &RateUsPopup::RateUsButtonClickHandler);
    for (const Ref<Button>& button : _notNowButtons)
        button->OnClick.Subscribe(this, &RateUsPopup::NotNowButtonClickHandler);
}

void RateUsPopup::RateUsButtonClickHandler() const {
    // Show leaves the button off until a star is lit, so at least 1 is sent.
    ViewModel().Rate(_rateUsStarsController->StarsCount.Value());
}

void RateUsPopup::NotNowButtonClickHandler() const {
    ViewModel().Close();
}

void RateUsPopup::Initialize() {
    ViewModel().OnShowRequestedEvent.Subscribe(this, &RateUsPopup::Show);
    ViewModel().OnHideRequestedEvent.Subscribe(this, &RateUsPopup::Hide);
}

void RateUsPopup::Dispose() {
    ViewModel().OnShowRequestedEvent.Unsubscribe(this);
    ViewModel().OnHideRequestedEvent.Unsubscribe(this);
}

void RateUsPopup::OnStarsCountChanged(int count) {
    if (count > 0) _rateButton->SetActive();
}

void RateUsPopup::Show() {
    // Reset before opening, so that no stars or button colour from an earlier choice are seen.
    _rateUsStarsController->SetStarsInactive();
    _rateButton->SetInactive();
    _root->GetObject().SetActive(true);
    _root->Open();
}

void RateUsPopup::Hide() {
    _root->Close();
}

void RateUsPopup::ForceHide() {
    _root->CloseInstantly();
}

} // namespace dravelund
