#pragma once

#include "meta/hero/thought.h"

namespace dravelund {

// An ordered list of distinct thoughts. A request that would break that is logged and ignored.
class ThoughtsInventory {
public:
    const std::vector<ThoughtPtr>& Thoughts() const { return _thoughts; }
    bool ThoughtExists(const ThoughtPtr& thought) const;

    void AddThought(ThoughtPtr thought);
    // The new one takes the old one's place in the order.
    void ReplaceThoughts(ThoughtPtr newThought, ThoughtPtr thoughtToReplace);
    // Raises its events even for a thought that was not here.
    void RemoveThought(ThoughtPtr thought);
    void Clear();

    Event<const ThoughtPtr&> ThoughtAddedEvent;
    Event<const ThoughtPtr&> ThoughtRemovedEvent;
    Event<const ThoughtsInventory&> InventoryChangedEvent;

private:
    std::vector<ThoughtPtr> _thoughts;
};

} // namespace dravelund
