/*
 * Ties one hero's live thoughts, slots and ambitions to the hero's saved record. The constructor
 * rebuilds the live objects from the record and then subscribes to their events, and from there on
 * those events write changes back. Inventory records are added and erased one by one, while slot
 * records are all rewritten at any slot change. Subscribing only after restoring is essential,
 * since the handlers write to the same data that the restore reads.
 */
#include "meta/hero/hero_mind.h"

#include "engine/base/math.h"
#include "meta/hero/base_mind_modifier.h"
#include "meta/hero/thought_generator.h"
#include "meta/hero/thoughts_generation_settings.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/mind_storage_provider.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {
namespace {

// A snapshot of the thought.
ThoughtStorageData RecordOf(const Thought& thought) {
    ThoughtStorageData saved{.Id = thought.Id,
                             .Color = thought.Colors,
                             .Type = thought.Type,
                             .Rarity = thought.Rarity,
                             .ExperienceGain = thought.ExperienceGain,
                             .CurrentEnergy = thought.CurrentEnergy,
                             .EnergyCapacity = thought.EnergyCapacity,
                             .DustGain = thought.DustGain,
                             .Power = thought.Power,
                             .AmbitionIdx = thought.AmbitionIdx,
                             .AmbitionStageIdx = thought.AmbitionStageIdx,
                             .NarrativeIdx = thought.NarrativeIdx,
                             .DidUnlockNarrative = thought.DidUnlockNarrative};
    // Modifiers are stored by id only.
    for (const AssetRef<BaseMindModifier> modifier : thought.Modifiers())
        saved.Modifiers.push_back(modifier->Id);
    return saved;
}

} // namespace

HeroMind::HeroMind(HeroData& hero, HeroMindStorageData& record, const AmbitionsRegistry& ambitions,
                   const ThoughtMergeRecipesRegistry& recipes, const IThoughtGenerator& generator,
                   const ThoughtsGenerationSettings& settings, IStorageService& storage)
    : Hero(hero),
      StorageData(record),
      ThoughtGenerator(generator),
      Ambitions(record.HeroAmbitions, ambitions.GetHeroAmbitions(hero), hero),
      ThoughtsMerger(recipes),
      _thoughtsGenerationSettings(settings),
      _storage(storage) {
    Ambitions.CurrentAmbitionStageChangedEvent.Subscribe(this, [this](const Ambition&) { ApplySlotColors(); });
    // The ambitions raised their stage event in their own constructor, before the subscription
    // above, so the first colours are set by hand.
    ApplySlotColors();
    RestoreInventory();
    RestoreSlots();
}

void HeroMind::SetThoughtToMindSlot(const ThoughtPtr& thought, int slotIdx) {
    if (!Slots.CheckIndex(slotIdx)) return;
    MindSlot& slot = Slots.Slots[slotIdx];
    if (!slot.Fits(*thought))
        return Log::Error("Cannot assign thought with color: {0} to slot {1}", ColorNames(thought->Colors),
                          ColorNames(slot.Color()));
    // Nothing is stored here: the inventory and slot events that the move sets off update the
    // record.
    Slots.Place(thought, slot, Inventory);
}

void HeroMind::MergeThoughts() {
    const auto recipe = ThoughtsMerger.TryGetValidRecipe();
    if (!recipe) return Log::Error("No valid merge recipe available");
    WalletProvider& wallet = _storage.Wallet();
    if (!wallet.CanAfford(CurrencyEnum::MindDust, recipe->MergeDustPrice()))
        return Log::Error("Cannot afford to merge. Price: {0}. In wallet: {1}", recipe->MergeDustPrice(),
                          wallet.MindDust().Value());

    // The inputs are held in a list of their own, because each removal below makes the merger
    // forget that thought.
    const std::vector<ThoughtPtr> inputs = ThoughtsMerger.GetSlotThoughts();
    const ThoughtPtr result = ThoughtGenerator.GenerateNewThought(recipe->Merge(inputs), *this);
    // Up to here nothing has changed, so a failed generation costs neither thoughts nor dust.
    if (!result) return Log::Error("New thought generation failed");

    for (const ThoughtPtr& input : inputs)
        Inventory.RemoveThought(input);
    Inventory.AddThought(result);
    ThoughtsMerger.Reset(Inventory);
    wallet.Take(CurrencyEnum::MindDust, recipe->MergeDustPrice());
}

void HeroMind::UpdateStorageData() {
    for (std::size_t i = 0; i < Slots.Slots.size(); ++i) {
        const ThoughtPtr& thought = Slots.Slots[i].GetThought();
        // An empty slot is written too, which clears the record of a thought that has left it.
        StorageData.SetSlot(i, thought ? std::optional(RecordOf(*thought)) : std::nullopt);
    }
}

bool HeroMind::CanBuyDiary() const {
    // Both tests are needed. Experience can be at its cap while stages still wait to be claimed,
    // and all stages can be claimed below the cap, since UpgradeAmbition does not test the
    // experience.
    return !Ambitions.DidUnlockAllAmbitions() && Ambitions.Experience() < Ambitions.GetMaxAmbitionRequirement();
}

int HeroMind::CalculateHeroPower() const {
    const ThoughtsGenerationSettings& settings = _thoughtsGenerationSettings;
    // Claimed stages and soul upgrades each count at a fixed rate, and the active thoughts add
    // their own power. With 4 stages at 10, 3 upgrades at 5 and thoughts of 20 and 30, the sum is
    // 40 + 15 + 50 = 105. Thoughts in the inventory add nothing.
    double power = 1.0 * Ambitions.GetUnlockedAmbitionStagesCount() * settings.PowerPerReachedAmbitionStage() +
                   1.0 * _storage.StatUpgradeLevels().UpgradesCount() * settings.PowerPerSoulLevel();
    for (const ThoughtPtr& thought : Slots.GetActiveThoughts())
        power += thought->Power;
    return ToInt(power);
}

void HeroMind::RestoreInventory() {
    for (const ThoughtStorageData& record : StorageData.Inventory) {
        const ThoughtPtr thought = ThoughtGenerator.GenerateThoughtFrom(record, Hero);
        // Older saves have no power.
        if (thought->Power < 1)
            thought->SetPower(_thoughtsGenerationSettings.ThoughtPower().GetValue(record.Type, record.Rarity));
        // The added event has no handler yet, so the watch is set by hand.
        WatchNarrative(*thought);
        Inventory.AddThought(thought);
    }

    // Subscribed only after the loop: earlier, each restored thought would append a second record
    // to the very list being iterated, and could invalidate the iteration.
    Inventory.ThoughtAddedEvent.Subscribe(this, [this](const ThoughtPtr& thought) {
        StorageData.Inventory.push_back(RecordOf(*thought));
        WatchNarrative(*thought);
    });
    // A thought that leaves the inventory must leave the merger too, or it could be merged while
    // it stands in a slot or after it is gone.
    Inventory.ThoughtRemovedEvent.Subscribe(this, [this](const ThoughtPtr& thought) {
        std::erase_if(StorageData.Inventory,
                      [&](const ThoughtStorageData& record) { return record.Id == thought->Id; });
        ThoughtsMerger.Forget(thought);
    });
}

// The hero's own colours, set again at each new ambition stage.
void HeroMind::ApplySlotColors() {
    // The settings need an entry for this hero with a colour for each slot.
    const SlotColors& colors = _thoughtsGenerationSettings.HeroSlotColors().At(Hero);
    for (std::size_t i = 0; i < Slots.Slots.size(); ++i)
        Slots.Slots[i].SetThoughtColor(colors[i]);
}

void HeroMind::RestoreSlots() {
    for (std::size_t i = 0; i < Slots.Slots.size(); ++i) {
        MindSlot& slot = Slots.Slots[i];
        // The lock comes from the mind data that all heroes share, not from this hero's record.
        slot.IsUnlocked.SetValue(_storage.MindStorageProvider().GetMindData().IsSlotUnlocked(i));
        if (const ThoughtStorageData* record = StorageData.ThoughtInSlot(i)) {
            slot.AssignThought(ThoughtGenerator.GenerateThoughtFrom(*record, Hero));
            WatchNarrative(*slot.GetThought());
        }
        // The subscription follows the slot's own assignment. UpdateStorageData writes all slots,
        // so if it ran during the loop, it would clear the records of slots that are not restored
        // yet.
        slot.ChangedEvent.Subscribe(this, &HeroMind::UpdateStorageData);
    }
    UpdateStorageData();
}

void HeroMind::WatchNarrative(Thought& thought) {
    // A thought is watched again each time it returns to the inventory, so the old handler goes
    // first and only one remains.
    thought.NarrativeUnlockedEvent.Unsubscribe(this);
    thought.NarrativeUnlockedEvent.Subscribe(this, [this, id = thought.Id] {
        // The thought may be in the inventory or in a slot by the time its narrative is unlocked.
        // The loop turns the flag on in a matching inventory record and leaves the others as they
        // were; the call after it covers the slots.
        for (ThoughtStorageData& record : StorageData.Inventory)
            record.DidUnlockNarrative |= record.Id == id;
        UpdateStorageData();
    });
}

} // namespace dravelund
