/*
 * Shows each buff as an element that runs itself. DisplayNewBuff copies the template, gives the
 * copy its look and starts its timer. From then on two routines on the element run side by side:
 * one lowers the fill, the other shrinks the element and destroys it, so the view keeps no list.
 */
#include "kit/view/buffs_view.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/tweens.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace dravelund {

void BuffViewConfig::Describe(Fields& fields) {
    fields("durationImageColor", _durationImageColor);
    fields("buffIcon", _buffIcon).Required();
}

void BuffsViewElement::Describe(Fields& fields) {
    fields("durationFillImage", _durationFillImage).Required();
    fields("iconImage", _iconImage).Required();
}

void BuffsViewElement::Setup(const BuffViewConfig& config) {
    SetFillAmount(1);
    _durationFillImage->SetColor(config.DurationImageColor());
    _iconImage->SetSprite(config.BuffIcon());
}

void BuffsViewElement::StartDepletionTimer(float duration) {
    StartRoutine(Deplete(duration));
    StartRoutine(Leave(duration));
}

void BuffsViewElement::SetFillAmount(float amount) {
    _durationFillImage->SetFillAmount(amount);
}

Routine BuffsViewElement::Deplete(float duration) {
    // A duration of 0 skips the loop, and with it the division. The fill is set before the frame
    // is added: with frames of 0.25 s and a duration of 1 s, the last value set is 0.25.
    for (float time = 0; time < duration; time += Time::Delta()) {
        co_await TimeTracker::CoroutineYield();
        SetFillAmount(1 - time / duration);
    }
}

Routine BuffsViewElement::Leave(float duration) {
    constexpr float ShrinkDuration = 0.25f;
    // The shrinking is part of the duration: a buff of 5 s waits 4.75 s, then shrinks for 0.25 s.
    co_await TimeTracker::WaitForSeconds(duration - ShrinkDuration);
    co_await TweenExtensions::Scale(GetTransform(), Vec3(0), ShrinkDuration);
    GetObject().Destroy();
}

void BuffsView::Describe(Fields& fields) {
    fields("elementTemplate", _elementTemplate).Required();
    fields("elementsRoot", _elementsRoot).Required();
}

void BuffsView::DisplayNewBuff(const BuffViewConfig& config, float duration) {
    const Ref<BuffsViewElement> element = Instantiate(_elementTemplate, *_elementsRoot);
    element->GetObject().SetActive(true);
    element->Setup(config);
    element->StartDepletionTimer(duration);
}

} // namespace dravelund
