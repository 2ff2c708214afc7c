/*
 * Counts down to the end of an offer once a second and raises an event when its button is clicked.
 * Setup stores the end time, and the countdown restarts from it whenever the view is enabled.
 */
#include "ui/menu/shop/timed_iap_product_view.h"

#include "engine/base/format.h"
#include "engine/scene/template.h"

namespace dravelund {

void TimedIapProductView::Describe(Fields& fields) {
    fields("timerText", _timerText).Required();
    fields("button", _button).Required();
}

void TimedIapProductView::Awake() {
    _button->OnClick.Subscribe(this, [this] { ButtonClickedEvent.Raise(); });
}

void TimedIapProductView::Setup(DateTime endTime) {
    _endTime = endTime;
    // While inactive only the time is kept; OnEnable starts the countdown later.
    if (GetObject().ActiveInHierarchy()) Restart();
}

void TimedIapProductView::OnEnable() {
    Restart();
}

void TimedIapProductView::Restart() {
    // Stopping the old routine first keeps two countdowns from writing to the same label.
    _tick.Stop();
    _tick = StartRoutine(Tick());
}

std::string TimedIapProductView::TimerText(TimeSpan left) {
    return ClockText(left.Ticks / TimeSpan::TicksPerSecond, ClockParts::HoursMinutesAndSeconds);
}

Routine TimedIapProductView::Tick() {
    // Fractions are cut off, so 2.7 seconds left shows 2, 1, 0. An end time in the past gives 0
    // and a single text.
    long long seconds = std::max<long long>(0, static_cast<long long>((_endTime - DateTime::UtcNow()).TotalSeconds()));
    while (seconds >= 0) {
        _timerText->SetText(TimerText(TimeSpan::FromSeconds(static_cast<double>(seconds))));
        co_await WaitForSeconds(1);
        --seconds;
    }
}

} // namespace dravelund
