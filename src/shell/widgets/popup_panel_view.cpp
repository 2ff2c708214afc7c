/*
 * Slides and fades a panel with one routine at a time, held in _slide, so that opening and closing
 * interrupt each other. Every move goes through MovePanel, which notes where the panel was put.
 * RestingPlace relies on that note to tell the panel's own slide from a move made by something
 * else.
 */
#include "shell/widgets/popup_panel_view.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"

namespace dravelund {

namespace {

constexpr float SwitchOffDelay = 0.1f;

} // namespace

void PopupPanelView::Describe(Fields& fields) {
    fields("canvasGroup", _canvasGroup);
    fields("root", _root);
    fields("panel", _panel);
    fields("defaultPosition", _defaultPosition);
    fields("showDuration", _showDuration).AtLeast(0);
    fields("hideDuration", _hideDuration).AtLeast(0);
    fields("verticalOffset", _verticalOffset);
    fields("openEvent", OpenEvent);
    fields("closeEvent", CloseEvent);
    fields("startHideEvent", StartHideEvent);
    fields.Check([this] { return _canvasGroup || GetComponent<CanvasGroup>(); }, "the panel has no CanvasGroup");
    fields.Operation("Open", [this] { Open(); });
    fields.Operation("Close", [this] { Close(); });
}

void PopupPanelView::Open(std::function<void()> onFinish) {
    // Not in the routine, which could not start on a root that is off.
    Root().SetActive(true);
    _slide.Start(Opening(std::move(onFinish)));
    OpenEvent.Raise();
}

void PopupPanelView::Close() {
    // An inactive object cannot run the routine, so the root is switched off at once, with no fade
    // and no StartHideEvent.
    if (GetObject().ActiveInHierarchy())
        _slide.Start(Closing());
    else
        Root().SetActive(false);
    CloseEvent.Raise();
}

void PopupPanelView::ShowInstantly() {
    // Closing leaves the panel raised, transparent and deaf to input, so all three are put back
    // before the root is switched on.
    MovePanel(RestingPlace());
    Group().SetBlocksRaycasts(true);
    Group().SetAlpha(1);
    Root().SetActive(true);
    OpenEvent.Raise();
}

void PopupPanelView::CloseInstantly() {
    Root().SetActive(false);
    CloseEvent.Raise();
}

Routine PopupPanelView::Opening(std::function<void()> onFinish) {
    const Vec3 start = RaisedPlace();
    Group().SetBlocksRaycasts(true);
    co_await TweenExtensions::Progress(_showDuration, [&](float t) {
        const float eased = Clamp01(EasingFunctions::DefaultEasing(t));
        Group().SetAlpha(eased);
        // The resting place is read again at each step, so the slide still ends in the right spot
        // if the parent moves meanwhile.
        MovePanel(glm::mix(start, RestingPlace(), eased));
    });
    if (onFinish) onFinish();
}

Routine PopupPanelView::Closing() {
    // Starts from where the panel is now, so closing halfway through an opening does not make it
    // jump to its place first.
    const Vec3 start = Panel().Position(), target = RaisedPlace();
    // Input stops as the fade begins, not when the root goes off.
    Group().SetBlocksRaycasts(false);
    StartHideEvent.Raise();
    co_await TweenExtensions::Progress(_hideDuration, [&](float t) {
        const float eased = Clamp01(EasingFunctions::DefaultEasing(t));
        Group().SetAlpha(1 - eased);
        MovePanel(glm::mix(start, target, eased));
    });
    co_await WaitForSeconds(SwitchOffDelay);
    Root().SetActive(false);
}

RectTransform& PopupPanelView::Panel() const {
    return _panel ? *_panel : *GetComponent<RectTransform>();
}

CanvasGroup& PopupPanelView::Group() const {
    return _canvasGroup ? *_canvasGroup : *GetComponent<CanvasGroup>();
}

Vec3 PopupPanelView::RestingPlace() {
    if (_defaultPosition) return _defaultPosition->Position();
    const RectTransform& panel = Panel();
    // A position other than the last one set here came from elsewhere and becomes the new rest.
    // Before the first slide _slidTo is empty, which compares unequal, so the current position is
    // taken.
    if (panel.AnchoredPosition() != _slidTo) _anchoredRest = panel.AnchoredPosition();
    // If the panel was slid to an anchored y of 400 and rests at 0, this takes 400 off its local
    // y.
    const Vec3 local = panel.LocalPosition() + Vec3(_anchoredRest - panel.AnchoredPosition(), 0);
    return panel.Parent() ? panel.Parent()->TransformPoint(local) : local;
}

void PopupPanelView::MovePanel(Vec3 position) {
    Panel().SetPosition(position);
    // Read back after the move, because RestingPlace compares it exactly.
    _slidTo = Panel().AnchoredPosition();
}

} // namespace dravelund
