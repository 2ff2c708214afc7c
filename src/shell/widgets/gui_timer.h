#pragma once

#include "core/events/timer_template.h"
#include "core/utils/ex_coroutine.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

#include <string>

namespace dravelund {

namespace engine {
class Label;
}

// A countdown to a second of the scenario clock, or a stopwatch from the start of the run. The course of the run
// names the one it starts, and the HUD makes it.
class GuiTimer : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTime(int secondsCount, int secondsPassed);
    // The pulse of the last seconds. A stopwatch does not pulse.
    void TickEffect();

    // "mm:ss", minutes without a limit; empty for a stopwatch at 0 and a countdown below 1.
    static std::string FormatTime(int seconds, bool isStopwatch);

private:
    Ref<Label> _timerText;
    Color _defaultColor = Color::White;
    Color _countdownLastNSecondsColor{1, 0, 0, 1};
    bool _isStopwatch = false;
    ExCoroutine _pulse{this};
};

} // namespace dravelund
