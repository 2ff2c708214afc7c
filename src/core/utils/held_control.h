#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace dravelund {

// A control that one finger at a time takes hold of and lets go, such as a stick: what follows that finger needs to
// know no more of the control.
class HeldControl : public Component {
public:
    Event<> PointerDownEvent;
    Event<> PointerUpEvent;
};

} // namespace dravelund
