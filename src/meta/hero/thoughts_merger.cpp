/*
 * Runs the merge table: thoughts move between Inventory and the slots, and the recipes are tried
 * on what the slots hold. Any change of a slot is passed on as one SlotsChangedEvent, so swapping
 * two slots raises it twice.
 */
#include "meta/hero/thoughts_merger.h"

namespace dravelund {

ThoughtsMerger::ThoughtsMerger(const ThoughtMergeRecipesRegistry& recipes) : _thoughtMergeRecipesRegistry(recipes) {
    for (ThoughtMergerSlot& slot : _slots.Slots)
        slot.ChangedEvent.Subscribe(this, [this] { SlotsChangedEvent.Raise(); });
}

ThoughtMergerSlot& ThoughtsMerger::GetSlot(int idx) {
    if (idx < 0 || idx >= MindSlotCount) throw Error("Merge slot out of range: {0}", idx);
    return _slots.Slots[idx];
}

AssetRef<BaseThoughtMergeRecipe> ThoughtsMerger::TryGetValidRecipe() const {
    const std::vector<ThoughtPtr> thoughts = GetSlotThoughts();
    // The registry's order decides when several recipes accept the same thoughts: the first one
    // wins.
    for (const auto recipe : _thoughtMergeRecipesRegistry.Recipes())
        if (recipe->IsValidCombination(thoughts)) return recipe;
    return nullptr;
}

void ThoughtsMerger::SetThoughtToMergerSlot(const ThoughtPtr& thought, int slotIdx) {
    if (_slots.CheckIndex(slotIdx)) _slots.Place(thought, _slots.Slots[slotIdx], Inventory);
}

// The source must be another inventory, since this one is emptied before the copy is made.
void ThoughtsMerger::Reset(const ThoughtsInventory& sourceInventory) {
    Inventory.Clear();
    for (const ThoughtPtr& thought : sourceInventory.Thoughts())
        Inventory.AddThought(thought);
    // Clear drops the thought without returning it. The copy above already holds what belongs in
    // the inventory, so returning it could add it twice.
    for (ThoughtMergerSlot& slot : _slots.Slots)
        slot.Clear();
}

void ThoughtsMerger::Forget(const ThoughtPtr& thought) {
    // Tested first because RemoveThought raises its events even for a thought that is not there.
    if (Inventory.ThoughtExists(thought)) Inventory.RemoveThought(thought);
    if (ThoughtMergerSlot* slot = _slots.TryGetSlotWithThought(thought)) slot->Clear();
}

} // namespace dravelund
