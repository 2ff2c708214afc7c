#pragma once

#include "engine/scene/component.h"

namespace dravelund {

// Gives one element its upright or its wide arrangement, when the UIOrientationController above it says so.
class BaseUIBacker : public Component {
public:
    virtual void SetLandscapeLayout() = 0;
    virtual void SetPortraitLayout() = 0;
    // Takes the element as it is now for that arrangement.
    virtual void BakeLandscape() {}
    virtual void BakePortrait() {}
};

} // namespace dravelund
