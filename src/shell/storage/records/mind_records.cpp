/*
 * Ties the mind records to their names in the save and guards the slot lists, whose length comes
 * from the file. A read beyond the end finds an empty slot, and a write there grows the list, so
 * callers need no size check. Filling a slot does not look at UnlockedSlots, which belongs to all
 * heroes together.
 */
#include "shell/storage/records/mind_records.h"

#include "shell/storage/records/null_text.h"

namespace dravelund {

void ThoughtStorageData::Describe(Fields& fields) {
    NullWhenEmpty(fields("Id", Id));
    fields("Color", Color);
    fields("Type", Type);
    fields("Rarity", Rarity);
    fields("ExperienceGain", ExperienceGain);
    fields("CurrentEnergy", CurrentEnergy);
    fields("EnergyCapacity", EnergyCapacity);
    fields("DustGain", DustGain);
    fields("Power", Power);
    fields("AmbitionIdx", AmbitionIdx);
    fields("AmbitionStageIdx", AmbitionStageIdx);
    fields("NarrativeIdx", NarrativeIdx);
    fields("DidUnlockNarrative", DidUnlockNarrative);
    fields("Modifiers", Modifiers);
}

void HeroMindStorageData::Describe(Fields& fields) {
    fields("HeroAmbitions", HeroAmbitions);
    fields("Inventory", Inventory);
    fields("Slots", Slots);
}

void BookStorageData::Describe(Fields& fields) {
    NullWhenEmpty(fields("BookInstanceId", BookInstanceId));
    NullWhenEmpty(fields("BookDataId", BookDataId));
    fields("BookNarrativeIdx", BookNarrativeIdx);
    fields("BookNarrativeQuoteIdx", BookNarrativeQuoteIdx);
}

void OwnedBookData::Describe(Fields& fields) {
    fields("BookIdx", BookIdx);
    fields("BookNarrativeIndices", BookNarrativeIndices);
}

void MindStorageData::Describe(Fields& fields) {
    fields("HeroIdToMind", HeroIdToMind);
    fields("Books", Books);
    fields("OwnedBooks", OwnedBooks);
    fields("UnlockedSlots", UnlockedSlots);
}

// The pointer leads into Slots, so do not keep it across SetSlot, which may replace the thought or
// move the whole list.
const ThoughtStorageData* HeroMindStorageData::ThoughtInSlot(std::size_t slot) const {
    return slot < Slots.size() && Slots[slot] ? &*Slots[slot] : nullptr;
}

// Clearing a slot beyond the end changes nothing, as it reads as empty already. With 2 slots,
// filling slot 4 grows the list to 5 and leaves 2 and 3 empty.
void HeroMindStorageData::SetSlot(std::size_t slot, std::optional<ThoughtStorageData> thought) {
    if (slot >= Slots.size()) {
        if (!thought) return;
        Slots.resize(slot + 1);
    }
    Slots[slot] = std::move(thought);
}

// Entries added by the resize are false, so slots that were skipped stay locked.
void MindStorageData::UnlockSlot(std::size_t slot) {
    if (slot >= UnlockedSlots.size()) UnlockedSlots.resize(slot + 1);
    UnlockedSlots[slot] = true;
}

} // namespace dravelund
