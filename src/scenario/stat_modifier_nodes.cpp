/*
 * Lists the fields of the ramps; a wave plan and the endless mode both call the second method for
 * the three lists they share.
 */
#include "scenario/stat_modifier_nodes.h"

#include "engine/content/fields.h"

namespace dravelund {

void BaseStatModifierNode::Describe(Fields& fields) {
    fields("startTime", StartTime).AtLeast(0);
    fields("endTime", EndTime);
    fields("stackingMethod", StackingMethod);
    fields("increaseSpeed", IncreaseSpeed);
    fields("startValue", StartValue);
    fields("endValue", EndValue);
    // Equal times pass, as does a node left open-ended, whose end is infinity.
    fields.Check([this] { return StartTime <= EndTime; }, "ends before it starts");
}

void StatModifierNodes::Describe(Fields& fields) {
    fields("maxHealthModifierNodes", MaxHealthModifierNodes);
    fields("forceModifierNodes", ForceModifierNodes);
    fields("speedModifierNodes", SpeedModifierNodes);
}

} // namespace dravelund
