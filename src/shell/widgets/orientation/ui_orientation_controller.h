#pragma once

#include "engine/render/screen.h"
#include "shell/widgets/orientation/base_ui_backer.h"
#include "shell/widgets/orientation/orientation_tracker.h"

namespace dravelund {

// At the top of a screen: switches its backers as it starts, and whenever the screen turns.
class UIOrientationController : public Component {
public:
    void Describe(Fields& fields) override;

    // For after backers have been added, enabled or disabled.
    void ForceUpdate();
    void UpdateScreenOrientation(ScreenOrientation orientation);

    void SetPortrait() { ForEachBacker(&BaseUIBacker::SetPortraitLayout); }
    void SetLandscape() { ForEachBacker(&BaseUIBacker::SetLandscapeLayout); }
    void BakePortrait() { ForEachBacker(&BaseUIBacker::BakePortrait); }
    void BakeLandscape() { ForEachBacker(&BaseUIBacker::BakeLandscape); }

    // All on and below its object, active or not, from the top down.
    std::vector<Ref<BaseUIBacker>> FindOrientationBackers() const;

private:
    void Start() override;
    void ForEachBacker(void (BaseUIBacker::*operation)());

    bool _forceUpdateCanvas = false;
    // With none listed, it finds them each time.
    std::vector<Ref<BaseUIBacker>> _uiBakers;
    Ref<OrientationTracker> _orientationTracker;
};

} // namespace dravelund
