/*
 * Registers the component types of the mind screen in one call, grouped into mind slots, thought
 * dragging and inventory, merging and details, and the screen with its labels.
 */
#include "ui/menu/mind/types.h"

#include "engine/scene/template.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/mind/mind_slot_views.h"
#include "ui/menu/mind/thought_details_panel.h"
#include "ui/menu/mind/thought_drag.h"
#include "ui/menu/mind/thoughts_inventory_panel.h"
#include "ui/menu/mind/thoughts_merger_panel.h"

namespace dravelund {

// The classes are template arguments, not strings, so a rename that misses one of these lists
// fails to build.
void RegisterMindScreenTypes() {
    Types::Add<MindSlotsPanel, MindSlotView, BrainSectionView, MindSlotColorBorder, MindSlotPointerListener,
               MindSlotStatChangePopup, UnlockMindSlotPanel, AmbitionSlotView>();
    Types::Add<DraggableThoughtView, MindThoughtDragHandler, ThoughtsInventoryPanel, ThoughtsPageIndicator,
               MindInventoryThoughtView, ThoughtMoveTutorialHand>();
    Types::Add<ThoughtsMergerPanel, ThoughtsMergerSlotView, ThoughtMergePreviewSlot, ThoughtDetailsPanel>();
    Types::Add<MindScreen, HeroPowerLabel, HeroMindExperienceGainLabel, HeroPowerMinMaxLabel>();
}

} // namespace dravelund
