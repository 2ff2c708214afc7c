#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <vector>

namespace dravelund {

class FillGauge;
class HotZoneHandlerEntityComponent;
class SheetAnimator;

// The building in a hot zone, which shows the quest: its pillars burn while it runs, a sword fills with the capture,
// the skull blinks at a win, and at a loss the pillars fade and the sword drains. It only listens.
class HotZoneBuilding : public Component {
public:
    static constexpr const char* IGNITE_ANIMATION_NAME = "Ignite";
    static constexpr const char* LOOP_ANIMATION_NAME = "Loop";
    static constexpr const char* FADE_ANIMATION_NAME = "Fade";

    void Describe(Fields& fields) override;

    void Reset();
    void HandleQuestActivatedEvent();
    void HandleQuestProgressEvent(float value);
    void HandleQuestCompleteEvent();
    void HandleQuestFailedEvent();

private:
    void Start() override;
    Routine Ignite();
    void PlayOnPillars(const char* animation) const;

    Ref<HotZoneHandlerEntityComponent> _hotZone;
    Ref<SheetAnimator> _skullAnimator;
    Ref<FillGauge> _swordFillImage;
    std::vector<Ref<SheetAnimator>> _pillarAnimators;
};

} // namespace dravelund
