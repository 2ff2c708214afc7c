/*
 * Keeps a row of pips in step with the charges in hand and animates those that come back.
 * UpdateView makes pips as the maximum grows, then hides or shows them by index. A charge on its
 * way is drawn by a separate, temporary pip, which ShowGain creates, fills and destroys.
 */
#include "kit/view/charges_view.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/tweens.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace dravelund {
namespace {

constexpr float SettleDuration = 0.2f;
// The filling pip leaves just before the full one comes.
constexpr float GainLead = 0.01f;

} // namespace

void ChargesView::Describe(Fields& fields) {
    fields("chargeTemplate", _chargeTemplate).Required();
    fields("chargesRoot", _chargesRoot).Required();
    fields("chargeColor", _chargeColor);
    fields("filledColor", _filledColor);
    fields("appearDuration", _appearDuration).AtLeast(0);
    fields("appearMaxSize", _appearMaxSize).Positive();
}

void ChargesView::Awake() {
    // The template only serves to be copied, so it is hidden, and CreateChargeView switches each
    // copy on.
    _chargeTemplate->GetObject().SetActive(false);
}

void ChargesView::UpdateView(ChargeCount charges) {
    // Pips are kept for reuse and never removed. If the maximum falls, the surplus ones are hidden
    // by the loop below, as their index is not under the current count.
    while (std::ssize(_chargeViews) < charges.Max)
        _chargeViews.push_back(CreateChargeView());

    for (int i = 0; i < std::ssize(_chargeViews); ++i) {
        GameObject& pip = _chargeViews[i]->GetObject();
        if (i >= charges.Current)
            pip.SetActive(false);
        else if (!pip.ActiveSelf())
            StartRoutine(AppearEffect(_chargeViews[i]));
    }
}

void ChargesView::OnStartChargeGain(float gainDuration) {
    StartRoutine(ShowGain(gainDuration - GainLead));
}

Ref<Image> ChargesView::CreateChargeView() const {
    const Ref<Image> image = Instantiate(_chargeTemplate, *_chargesRoot);
    image->GetObject().SetActive(true);
    return image;
}

// With the default of 0.1 s, the pip grows from 0 to 1.25 as it turns white, then settles to 1
// over 0.2 s while it takes its filled colour.
Routine ChargesView::AppearEffect(Ref<Image> image) {
    image->GetObject().SetActive(true);
    StartRoutine(TweenExtensions::Color(image, _chargeColor, Color::White, _appearDuration));
    co_await TweenExtensions::Scale(image->GetTransform(), Vec3(0), Vec3(_appearMaxSize), _appearDuration);
    StartRoutine(TweenExtensions::Color(image, Color::White, _filledColor, _appearDuration));
    co_await TweenExtensions::Scale(image->GetTransform(), Vec3(1), SettleDuration);
}

Routine ChargesView::ShowGain(float duration) {
    // This pip stays out of _chargeViews, so UpdateView neither counts nor hides it.
    const Ref<Image> image = CreateChargeView();
    image->SetColor(_chargeColor);
    image->SetFillAmount(0);
    for (float time = 0; time < duration; time += Time::Delta()) {
        co_await TimeTracker::CoroutineYield();
        image->SetFillAmount(time / duration);
    }
    image->GetObject().Destroy();
}

} // namespace dravelund
