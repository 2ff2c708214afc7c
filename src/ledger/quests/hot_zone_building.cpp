/*
 * Turns the events of a hot zone's handler into animation and never changes the quest. Start puts
 * the skull and the sword at rest and then subscribes; after that each event drives the pillars,
 * the sword or the skull. Lighting the pillars and draining the sword take time, so they run as
 * routines that go on after their handler returns.
 */
#include "ledger/quests/hot_zone_building.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/tweens.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "kit/animation/sheet_animator.h"
#include "kit/view/fill_gauge.h"
#include "ledger/quests/quest_handlers.h"

namespace dravelund {

constexpr float DrainSeconds = 1;

void HotZoneBuilding::Describe(Fields& fields) {
    fields("hotZone", _hotZone).Required();
    fields("skullAnimator", _skullAnimator).Required();
    fields("swordFillImage", _swordFillImage).Required();
    // Ignite reads the first pillar without a check, so the list may not be empty.
    fields("pillarAnimators", _pillarAnimators).NotEmpty();
}

// Subscriptions end with this component, which is what its destruction asks of them.
void HotZoneBuilding::Start() {
    Reset();
    _hotZone->QuestActivatedEvent.Subscribe(this, &HotZoneBuilding::HandleQuestActivatedEvent);
    _hotZone->QuestNormalizedProgressEvent.Subscribe(this, &HotZoneBuilding::HandleQuestProgressEvent);
    _hotZone->QuestCompleteEvent.Subscribe(this, &HotZoneBuilding::HandleQuestCompleteEvent);
    _hotZone->QuestFailedEvent.Subscribe(this, &HotZoneBuilding::HandleQuestFailedEvent);
}

void HotZoneBuilding::Reset() {
    _skullAnimator->SetAnimation("Idle");
    _swordFillImage->SetAmount(0);
}

void HotZoneBuilding::HandleQuestActivatedEvent() {
    StartRoutine(Ignite());
}

Routine HotZoneBuilding::Ignite() {
    // All pillars light together, and the length of the first one's animation times the change to
    // the loop for all of them.
    PlayOnPillars(IGNITE_ANIMATION_NAME);
    // The engine's clock, not the run's: the flames keep burning in a pause.
    co_await WaitForSeconds(_pillarAnimators.front()->GetAnimationByName(IGNITE_ANIMATION_NAME).Duration());
    PlayOnPillars(LOOP_ANIMATION_NAME);
}

void HotZoneBuilding::HandleQuestProgressEvent(float value) {
    _swordFillImage->SetAmount(value);
}

void HotZoneBuilding::HandleQuestCompleteEvent() {
    _skullAnimator->SetAnimation("Blink");
}

void HotZoneBuilding::HandleQuestFailedEvent() {
    PlayOnPillars(FADE_ANIMATION_NAME);
    // The drain starts from what the capture had reached: from 0.6 the sword stands at 0.3 halfway
    // through. The amount is read once, because the tween overwrites it.
    const float from = _swordFillImage->Amount();
    StartRoutine(TweenExtensions::Progress(DrainSeconds, [sword = _swordFillImage, from](float progress) {
        // The gauge may be gone before the tween ends.
        if (sword) sword->SetAmount(from * (1 - progress));
    }));
}

void HotZoneBuilding::PlayOnPillars(const char* animation) const {
    for (const auto& pillar : _pillarAnimators)
        pillar->SetAnimation(animation);
}

} // namespace dravelund
