#pragma once

#include "meta/hero/hero_ambitions.h"
#include "meta/hero/thoughts_merger.h"

namespace dravelund {

class IStorageService;
class IThoughtGenerator;
class ThoughtsGenerationSettings;
struct HeroMindStorageData;

// One hero's thoughts and ambitions. It keeps the hero's record in step as they change; whoever changes them saves.
// A move that cannot be made is logged, and changes nothing.
class HeroMind : public Owner {
public:
    HeroMind(HeroData& hero, HeroMindStorageData& record, const AmbitionsRegistry& ambitions,
             const ThoughtMergeRecipesRegistry& recipes, const IThoughtGenerator& generator,
             const ThoughtsGenerationSettings& settings, IStorageService& storage);

    // Tests the colour but not the lock. A thought that is swapped into the other slot is not tested at all.
    void SetThoughtToMindSlot(const ThoughtPtr& thought, int slotIdx);
    void ReturnThoughtToInventory(const ThoughtPtr& thought) { Slots.TakeOut(thought, Inventory); }
    // Pays for what stands in the merger, and puts the result into the inventory.
    void MergeThoughts();
    // Writes the slots anew, for thoughts that have changed where they stand.
    void UpdateStorageData();

    // Whether there is ambition experience left to buy.
    bool CanBuyDiary() const;
    int CalculateHeroPower() const;

    HeroData& Hero;
    HeroMindStorageData& StorageData;
    const IThoughtGenerator& ThoughtGenerator;
    ThoughtsInventory Inventory;
    MindSlotsGroup Slots;
    HeroAmbitions Ambitions;
    dravelund::ThoughtsMerger ThoughtsMerger;

private:
    void ApplySlotColors();
    void RestoreInventory();
    void RestoreSlots();
    void WatchNarrative(Thought& thought);

    const ThoughtsGenerationSettings& _thoughtsGenerationSettings;
    IStorageService& _storage;
};

} // namespace dravelund
