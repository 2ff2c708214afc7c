/*
 * Fades in a mask with an optional moving hand, and supplies the parts that shape a hole in it,
 * filter touches and fit one rectangle over another. The mask shares the menu's notification lock
 * with other overlays: it waits for the lock to clear, takes it, and gives it back in Hide.
 */
#include "ui/menu/masks/masked_area_view.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "kit/audio/audio_manager.h"
#include "ui/menu/main_menu_context.h"

#include <algorithm>

namespace dravelund {

void MaskedAreaView::Describe(Fields& fields) {
    fields("rootCanvasGroup", _rootCanvasGroup).Required();
    fields("targetAlpha", _targetAlpha).AtLeast(0);
    fields("showHand", _showHand);
    fields("hand", _hand);
    fields("handMovement", _handMovement);
    fields("clackSound", _clackSound);
}

void MaskedAreaView::Inject(Container& services) {
    services.Inject(_mainMenuContext);
}

void MaskedAreaView::Show() {
    if (_isActive) return;
    // Set before the mask is visible, so a second Show during the wait does not start another
    // appearance.
    _isActive = true;
    GetObject().SetActive(true);
    _appear = StartRoutine(Appear());
}

void MaskedAreaView::Hide() {
    if (!_isActive) return;
    _isActive = false;
    // An appearance still waiting for the lock would show the mask later and keep the lock for good.
    _appear.Stop();
    _rootCanvasGroup->SetAlpha(0);
    _rootCanvasGroup->GetObject().SetActive(false);
    _mainMenuContext->DisableNotificationLock();
}

Routine MaskedAreaView::Appear() {
    co_await WaitWhile([this] { return _mainMenuContext->OverlayNotificationLock().Value(); });
    // Taken as soon as the wait ends and before anything is shown, so overlays that wait for the
    // lock hold back during the fade too.
    _mainMenuContext->EnableNotificationLock();
    _rootCanvasGroup->GetObject().SetActive(true);
    if (_hand) _hand->GetObject().SetActive(_showHand);
    // The fade ends at the target alpha, not at 1: with a target of 0.8, an eased value of 0.5
    // gives 0.4.
    co_await TweenExtensions::Progress(
        0.5f, [this](float t) { _rootCanvasGroup->SetAlpha(EasingFunctions::DefaultEasing(t) * _targetAlpha); });
}

void MaskedAreaView::OnEnable() {
    if (_showHand && _hand) StartRoutine(HandLoop());
}

Routine MaskedAreaView::HandLoop() {
    co_await NextFrame();
    // The start is recorded once. If the object is enabled again while the hand is halfway,
    // reading the position anew would shift the whole path.
    if (!_didSetStartPosition) {
        _startPosition = _hand->LocalPosition();
        _didSetStartPosition = true;
    }
    const Vec3 start = _startPosition;
    const Vec3 target = _startPosition + _handMovement;
    const auto move = [this, start, target](float t) {
        // The clamp keeps the hand between its two ends even if the easing overshoots. From x 100
        // with a movement of 40, an eased 0.5 puts it at 120.
        _hand->SetLocalPosition(start + (target - start) * std::clamp(EasingFunctions::DefaultEasing(t), 0.0f, 1.0f));
    };
    for (;;) {
        co_await TweenExtensions::Progress(0.5f, move);
        co_await TweenExtensions::ReverseProgress(0.5f, move);
        if (_clackSound) AudioManager::PlayAudioClip(_clackSound);
    }
}

void InverseImageMask::Awake() {
    if (const Transform* parent = GetTransform().Parent())
        if (const Ref<RectTransform> hole = parent->GetObject().GetComponent<RectTransform>()) SetHole(hole);
}

void InverseMaskRaycastCatcher::Describe(Fields& fields) {
    fields("mask", _mask);
}

bool InverseMaskRaycastCatcher::IsRaycastLocationValid(Vec2 screenPoint) const {
    // With no mask, or while disabled, this filter accepts every point.
    if (!_mask || !IsActiveAndEnabled()) return true;
    return _mask->Contains(screenPoint);
}

void RectFit::FitToTarget(const RectTransform* target) {
    if (!target) return;
    RectTransform& own = *GetComponent<RectTransform>();
    // Centred anchors first: a change of anchors moves the rectangle, so it would undo the placing below.
    own.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot comes before the position, because the position is where the pivot is placed.
    own.SetPivot(target->Pivot());
    own.SetPosition(target->Position());
    own.SetRotation(target->Rotation());
    const Vec3 parentScale = own.Parent() ? own.Parent()->LossyScale() : Vec3(1);
    // Dividing by the parent's scale cancels it: a target scale of 2 under a parent scaled by 4
    // gives 0.5 locally, which is 2 again in the world.
    own.SetLocalScale(target->LossyScale() / parentScale);
    // As both anchors sit at one point, the size delta is the full size.
    own.SetSizeDelta(target->LocalRect().Size());
}

} // namespace dravelund
