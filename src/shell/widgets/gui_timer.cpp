/*
 * Shows a countdown or a stopwatch on a label and can pulse that label. SetTime reduces two second
 * counts to one number, by the kind of timer, and FormatTime turns that number into text.
 * TickEffect is independent of both: it leaves the text alone and starts two routines that move
 * scale and colour side by side over the same 0.3 seconds.
 */
#include "shell/widgets/gui_timer.h"

#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace dravelund {
namespace {

constexpr float PulseGrowth = 1.25f, PulseRise = 0.2f, PulseFall = 0.1f;

// Ends where it began: a scale of 1 grows to 1.25 in 0.2 seconds and is back at 1 after another
// 0.1.
Routine PulseScale(Ref<Transform> text, Vec3 from) {
    co_await TweenExtensions::Scale(text, from * PulseGrowth, PulseRise);
    co_await TweenExtensions::Scale(text, from, PulseFall);
}

Routine PulseTint(Ref<Label> label, Color normal, Color last) {
    co_await TweenExtensions::Color(label, normal, last, PulseRise);
    co_await TweenExtensions::Color(label, last, normal, PulseFall);
}

} // namespace

void GuiTimer::Describe(Fields& fields) {
    fields("timerText", _timerText).Required();
    fields("defaultColor", _defaultColor);
    fields("countdownLastNSecondsColor", _countdownLastNSecondsColor);
    fields("isStopwatch", _isStopwatch);
}

std::string GuiTimer::FormatTime(int seconds, bool isStopwatch) {
    // A countdown that has run over stays blank: 10 seconds with 12 passed gives -2, which is
    // below 1.
    if (isStopwatch ? seconds == 0 : seconds < 1) return "";
    return ClockText(seconds, ClockParts::MinutesAndSeconds);
}

void GuiTimer::SetTime(int secondsCount, int secondsPassed) {
    _timerText->SetText(FormatTime(_isStopwatch ? secondsPassed : secondsCount - secondsPassed, _isStopwatch));
}

void GuiTimer::TickEffect() {
    // Comes before any change, so a hidden timer keeps its colour as well as its scale.
    if (_isStopwatch || !GetObject().ActiveInHierarchy()) return;
    _timerText->SetColor(_countdownLastNSecondsColor);
    // A pulse that cuts in on another starts from the scale that one has reached.
    const Ref<Transform> text = _timerText->GetTransform();
    const Vec3 defaultScale = text->LocalScale();
    _pulse.Start(ExCoroutine::ExecutionOrder::Parallel, PulseScale(text, defaultScale),
                 PulseTint(_timerText, _defaultColor, _countdownLastNSecondsColor));
}

void Codec<Template<GuiTimer>>::Read(Ref<GuiTimer>& reference, const Node& node, const Reader& reader) {
    detail::TemplateCodec<GuiTimer>::Read(reference, node, reader);
}

void Codec<Template<GuiTimer>>::Copy(Template<GuiTimer>& to, const Template<GuiTimer>& from, const Copies& copies) {
    detail::TemplateCodec<GuiTimer>::Copy(to, from, copies);
}

FieldValue Codec<Template<GuiTimer>>::Inspect(const Ref<GuiTimer>& reference) {
    return detail::TemplateCodec<GuiTimer>::Inspect(reference);
}

} // namespace dravelund
