#pragma once

#include "core/utils/observable.h"
#include "engine/base/log.h"
#include "meta/hero/thoughts_inventory.h"

#include <array>

namespace dravelund {

// A place for one thought.
class ThoughtSlot {
public:
    const ThoughtPtr& GetThought() const { return _thought; }
    bool IsOccupied() const { return _thought != nullptr; }

    void AssignThought(ThoughtPtr thought) {
        _thought = std::move(thought);
        ChangedEvent.Raise(*this);
    }
    void Clear() { AssignThought(nullptr); }

    Event<const ThoughtSlot&> ChangedEvent;

private:
    ThoughtPtr _thought;
};

// Its thought takes part in runs.
class MindSlot : public ThoughtSlot {
public:
    bool Fits(const Thought& thought) const { return HasColor(thought.Colors, _color); }
    ThoughtColor Color() const { return _color; }
    // Raises no event: the colours follow the hero alone.
    void SetThoughtColor(ThoughtColor color) { _color = color; }

    Observable<bool> IsUnlocked;

private:
    ThoughtColor _color{};
};

// Six slots that trade thoughts with an inventory.
template <std::derived_from<ThoughtSlot> Slot>
class ThoughtSlots {
public:
    static constexpr int SLOTS_COUNT = MindSlotCount;

    // Logs an index that is not.
    static bool CheckIndex(int slotIdx) {
        if (slotIdx < 0 || slotIdx >= SLOTS_COUNT) Log::Error("Slot idx out of range: {0}", slotIdx);
        return slotIdx >= 0 && slotIdx < SLOTS_COUNT;
    }

    Slot* TryGetSlotWithThought(const ThoughtPtr& thought) {
        const auto found = std::ranges::find(Slots, thought, &Slot::GetThought);
        return thought && found != Slots.end() ? &*found : nullptr;
    }

    // In slot order.
    std::vector<ThoughtPtr> GetActiveThoughts() const {
        std::vector<ThoughtPtr> thoughts;
        for (const Slot& slot : Slots)
            if (slot.IsOccupied()) thoughts.push_back(slot.GetThought());
        return thoughts;
    }

    // What the slot held goes to where the thought came from. A thought from elsewhere is ignored.
    void Place(ThoughtPtr thought, Slot& target, ThoughtsInventory& inventory) {
        const ThoughtPtr displaced = target.GetThought();
        if (Slot* origin = TryGetSlotWithThought(thought))
            origin->AssignThought(displaced);
        else if (!inventory.ThoughtExists(thought))
            return;
        else if (displaced)
            inventory.ReplaceThoughts(displaced, thought);
        else
            inventory.RemoveThought(thought);
        target.AssignThought(thought);
    }

    void TakeOut(ThoughtPtr thought, ThoughtsInventory& inventory) {
        Slot* slot = TryGetSlotWithThought(thought);
        if (!slot) return;
        slot->Clear();
        inventory.AddThought(thought);
    }

    std::array<Slot, SLOTS_COUNT> Slots;
};

using MindSlotsGroup = ThoughtSlots<MindSlot>;

} // namespace dravelund
