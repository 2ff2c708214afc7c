/*
 * Changes the list of thoughts first and raises the events afterwards, so a listener that reads
 * the inventory sees the new contents. InventoryChangedEvent comes last in each change, after the
 * events for the single thoughts.
 */
#include "meta/hero/thoughts_inventory.h"

#include "engine/base/log.h"

namespace dravelund {

bool ThoughtsInventory::ThoughtExists(const ThoughtPtr& thought) const {
    return std::ranges::find(_thoughts, thought) != _thoughts.end();
}

void ThoughtsInventory::AddThought(ThoughtPtr thought) {
    if (!thought) return Log::Error("Thought is null");
    if (ThoughtExists(thought)) return Log::Error("Mind inventory already contains instance of this thought");
    _thoughts.push_back(thought);
    Guarded([&] {
        ThoughtAddedEvent.Raise(thought);
        InventoryChangedEvent.Raise(*this);
    });
}

void ThoughtsInventory::ReplaceThoughts(ThoughtPtr newThought, ThoughtPtr thoughtToReplace) {
    if (ThoughtExists(newThought)) return Log::Error("This thought is already in the inventory");
    const auto place = std::ranges::find(_thoughts, thoughtToReplace);
    if (place == _thoughts.end()) return Log::Error("Thought to replace is missing");
    *place = newThought;
    // A swap is told as an addition and then a removal, though the length of the list stays the
    // same.
    ThoughtAddedEvent.Raise(newThought);
    ThoughtRemovedEvent.Raise(thoughtToReplace);
    InventoryChangedEvent.Raise(*this);
}

// The parameter must stay a copy: Clear passes the list's own last element, which the erase
// destroys while the event still needs it.
void ThoughtsInventory::RemoveThought(ThoughtPtr thought) {
    std::erase(_thoughts, thought);
    ThoughtRemovedEvent.Raise(thought);
    InventoryChangedEvent.Raise(*this);
}

void ThoughtsInventory::Clear() {
    // Clearing three thoughts raises three removals and three inventory changes, from the last
    // thought to the first.
    while (!_thoughts.empty())
        RemoveThought(_thoughts.back());
}

} // namespace dravelund
