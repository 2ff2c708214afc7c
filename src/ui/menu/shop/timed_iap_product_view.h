#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace dravelund {

// The countdown of a store offer that runs out, with a button that opens it.
class TimedIapProductView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(DateTime endTime);

    // Hours that run past a day: two days left are "48:00:00".
    static std::string TimerText(TimeSpan left);

    Event<> ButtonClickedEvent;

private:
    void Awake() override;
    void OnEnable() override;
    void Restart();
    // Counted once, then down by whole seconds; the last text is 00:00:00.
    Routine Tick();

    Ref<Label> _timerText;
    Ref<Button> _button;
    DateTime _endTime;
    RoutineHandle _tick;
};

} // namespace dravelund
