#pragma once

#include "shell/storage/records/ambition_records.h"
#include "shell/storage/records/stable_record.h"

namespace dravelund {
namespace engine {
class Fields;
}

struct ThoughtStorageData {
    void Describe(Fields& fields);

    std::string Id;
    ThoughtColor Color{};
    ThoughtType Type = ThoughtType::Thought;
    ThoughtRarity Rarity = ThoughtRarity::Common;
    float ExperienceGain = 0;
    float CurrentEnergy = 0;
    float EnergyCapacity = 0;
    int DustGain = 0;
    int Power = 0;
    int AmbitionIdx = 0;
    int AmbitionStageIdx = 0;
    int NarrativeIdx = 0;
    bool DidUnlockNarrative = false;
    std::vector<std::string> Modifiers;
};

// One hero's mind. The slots are as many as the file had, so reach them through the functions.
struct HeroMindStorageData {
    void Describe(Fields& fields);

    // Null for an empty slot.
    const ThoughtStorageData* ThoughtInSlot(std::size_t slot) const;
    void SetSlot(std::size_t slot, std::optional<ThoughtStorageData> thought);

    HeroAmbitionsStorageData HeroAmbitions;
    std::vector<ThoughtStorageData> Inventory;
    std::vector<std::optional<ThoughtStorageData>> Slots{MindSlotCount};
};

// One copy of a book that the player holds.
struct BookStorageData {
    void Describe(Fields& fields);

    std::string BookInstanceId;
    std::string BookDataId;
    int BookNarrativeIdx = 0;
    int BookNarrativeQuoteIdx = 0;
};

// The quotes of one title that have been handed out.
struct OwnedBookData {
    void Describe(Fields& fields);

    int BookIdx = 0;
    std::vector<int> BookNarrativeIndices;
};

// All heroes share the books and the unlocked slots. Those too are as many as the file had.
struct MindStorageData {
    void Describe(Fields& fields);
    bool IsSlotUnlocked(std::size_t slot) const { return slot < UnlockedSlots.size() && UnlockedSlots[slot]; }
    void UnlockSlot(std::size_t slot);

    OrderedMap<std::string, StableRecord<HeroMindStorageData>> HeroIdToMind;
    std::vector<BookStorageData> Books;
    std::vector<OwnedBookData> OwnedBooks;
    std::vector<bool> UnlockedSlots = std::vector<bool>(MindSlotCount);
};

} // namespace dravelund
