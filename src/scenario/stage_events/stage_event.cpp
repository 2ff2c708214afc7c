#include "scenario/stage_events/stage_event.h"

#include "engine/content/fields.h"

namespace dravelund {

void BaseStageEvent::Describe(Fields& fields) {
    fields("limitDuration", _limitDuration);
    fields("duration", _duration).AtLeast(0);
}

void StageEventContainer::Describe(Fields& fields) {
    fields("stageEvent", StageEvent).Required();
    fields("startTimeInSec", StartTime).AtLeast(0);
    fields("probability", Probability).Between(0, 1);
}

} // namespace dravelund
