#pragma once

#include "engine/scene/component.h"

namespace dravelund {

// Lets the back key (Escape on a desktop, the phone's own back) work the button on its object, as a finger would:
// only while the button is in plain sight, uncovered and usable. Of several in reach, the one made last lies on top.
// A screen puts it on its way back or out: a pop-up's close, a dialogue's cancel, the run's pause.
class BackKeyButton : public Component {
public:
    // Whether a finger on its middle would work the control on this object now.
    static bool IsInReach(const GameObject& object);

private:
    void Update() override;
};

} // namespace dravelund
