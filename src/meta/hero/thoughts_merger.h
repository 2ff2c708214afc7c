#pragma once

#include "meta/hero/merge_recipes.h"
#include "meta/hero/thought_slots.h"

namespace dravelund {

using ThoughtMergerSlot = ThoughtSlot;

// Where the player lays out a merge. It works on a copy of the mind's inventory, so leaving it changes nothing.
class ThoughtsMerger : public Owner {
public:
    explicit ThoughtsMerger(const ThoughtMergeRecipesRegistry& recipes);

    // Throws on an index out of range.
    ThoughtMergerSlot& GetSlot(int idx);
    std::vector<ThoughtPtr> GetSlotThoughts() const { return _slots.GetActiveThoughts(); }
    AssetRef<BaseThoughtMergeRecipe> TryGetValidRecipe() const;

    void SetThoughtToMergerSlot(const ThoughtPtr& thought, int slotIdx);
    void ReturnThoughtToInventory(const ThoughtPtr& thought) { _slots.TakeOut(thought, Inventory); }
    // Empties the slots and copies the inventory afresh.
    void Reset(const ThoughtsInventory& sourceInventory);
    // For a thought that has left the mind's inventory.
    void Forget(const ThoughtPtr& thought);

    ThoughtsInventory Inventory; // Less what stands in the slots.
    Event<> SlotsChangedEvent;

private:
    const ThoughtMergeRecipesRegistry& _thoughtMergeRecipesRegistry;
    ThoughtSlots<ThoughtMergerSlot> _slots;
};

} // namespace dravelund
