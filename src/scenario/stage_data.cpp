/*
 * Reads a stage's wave plans and events, and demands at least one wave plan.
 */
#include "scenario/stage_data.h"

#include "scenario/stage_events/stage_event.h"
#include "scenario/waves/waves_data.h"

namespace dravelund {

void StageData::Describe(Fields& fields) {
    fields("waves", _waves).NotEmpty();
    fields("stageEvents", _stageEvents).Required();
}

} // namespace dravelund
