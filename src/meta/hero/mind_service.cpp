/*
 * Keeps one mind per hero, matched by the address of the hero's data, and rebuilds them all when
 * the save is replaced. Each mind is made over that hero's storage record. Settling a run reads
 * the modifiers in force, spends the energy of slotted thoughts, turns it into ambition experience
 * and then updates the stored data. Dust is paid into the wallet, with a notice scheduled for the
 * same amount.
 */
#include "meta/hero/mind_service.h"

#include "gameplay/actors/hero_data.h"
#include "meta/hero/mind_modifiers.h"
#include "meta/hero/thoughts_narrative_provider.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/mind_storage_provider.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

// Every player has this one from the start.
constexpr int FreeSlot = 3;

MindService::MindService(IStorageService& storage, ICurrencyChangeNotificationService& currencyChanges,
                         const AmbitionsRegistry& ambitions, const ThoughtMergeRecipesRegistry& recipes,
                         const IThoughtGenerator& generator, const ThoughtsNarrativeProvider& narratives,
                         const HeroesRegistry& heroes, const ThoughtsGenerationSettings& settings)
    : _storage(storage),
      _currencyChangeNotificationService(currencyChanges),
      _ambitionsRegistry(ambitions),
      _recipesRegistry(recipes),
      _thoughtGenerator(generator),
      _thoughtsNarrativeProvider(narratives),
      _heroesRegistry(heroes),
      _thoughtsGenerationSettings(settings) {
    BuildMinds();
    storage.SaveReplacedEvent().Subscribe(this, &MindService::BuildMinds);
}

HeroMind& MindService::GetHeroMind(HeroData& hero) {
    if (HeroMind* mind = Find(hero)) return *mind;
    // The vector owns minds through pointers, so a reference given out survives later additions.
    // It ends when BuildMinds clears the vector.
    return *_minds.emplace_back(CreateHeroMind(hero));
}

std::unique_ptr<HeroMind> MindService::CreateHeroMind(HeroData& hero) {
    HeroMindStorageData& record = _storage.MindStorageProvider().GetOrCreateHeroMind(
        hero.CharacterId(), _thoughtsNarrativeProvider.TextCountsOf(hero));
    return std::make_unique<HeroMind>(hero, record, _ambitionsRegistry, _recipesRegistry, _thoughtGenerator,
                                      _thoughtsGenerationSettings, _storage);
}

void MindService::TurnToDust(HeroMind& mind, ThoughtPtr thought) {
    // The thought is held by value, so its DustGain can still be read after the slot or the
    // inventory has let go of it.
    if (MindSlot* slot = mind.Slots.TryGetSlotWithThought(thought))
        slot->Clear();
    else if (mind.Inventory.ThoughtExists(thought))
        mind.Inventory.RemoveThought(thought);
    else
        return;
    _storage.Wallet().Add(CurrencyEnum::MindDust, thought->DustGain);
    _currencyChangeNotificationService.ScheduleCurrencyReward(CurrencyEnum::MindDust, thought->DustGain);
}

std::vector<ThoughtPtr> MindService::FinishRun(HeroData& hero) {
    HeroMind* mind = Find(hero);
    if (!mind) {
        Log::Error("Missing {0}'s mind", hero.CharacterId());
        return {};
    }
    // Looked up before any slot is cleared, since the modifier may sit on a thought that this run
    // uses up. The first one found counts alone: with an amount of 0.15 the multiplier is 1.15,
    // even if the hero has two.
    const auto extra = FindModifier<ExtraAmbitionExperienceMindModifier>(hero);
    const float multiplier = extra ? 1 + extra->Amount() : 1;

    std::vector<ThoughtPtr> spent = mind->Slots.GetActiveThoughts();
    // Thoughts that are already empty earn nothing and are left out of the result.
    std::erase_if(spent, [](const ThoughtPtr& thought) { return !thought->HasEnergy(); });
    float experience = 0;
    for (const ThoughtPtr& thought : spent) {
        thought->SpendEnergy(1);
        // Gains of 10 and 20 with a multiplier of 1.15 add up to 34.5. The gain does not depend on
        // the energy left, so a thought with 0.5 still earns all of it.
        experience += multiplier * thought->ExperienceGain;
    }
    if (experience != 0) mind->Ambitions.AddExperience(experience);

    // The pointers in the result keep the cleared thoughts alive for the caller. The stored data
    // is updated after this loop, so that it follows the emptied slots.
    for (MindSlot& slot : mind->Slots.Slots)
        if (slot.IsOccupied() && !slot.GetThought()->HasEnergy()) slot.Clear();
    mind->UpdateStorageData();
    return spent;
}

void MindService::UnlockMindSlot(int slotIdx) {
    // Checked before anything is changed, because the index goes to the storage and then straight
    // into each mind's slots.
    if (slotIdx < 0 || slotIdx >= MindSlotCount) throw Error("Slot idx out of range: {0}", slotIdx);
    _storage.MindStorageProvider().GetMindData().UnlockSlot(slotIdx);
    for (const auto& mind : _minds)
        mind->Slots.Slots[slotIdx].IsUnlocked.SetValue(true);
}

MindModifiers MindService::GetUnlockedAndRelevantModifiersFor(const HeroData& hero) const {
    const HeroMind* own = Find(hero);
    if (!own) return {};
    MindModifiers modifiers;
    for (const ThoughtPtr& thought : own->Slots.GetActiveThoughts())
        std::ranges::copy(thought->Modifiers(), std::back_inserter(modifiers));
    // Every mind is walked, since another hero's ambition may work on all heroes. Duplicates are
    // kept, and the hero's own thoughts stay in front, which decides what FindModifier returns.
    for (const auto& mind : _minds)
        for (const Ambition& ambition : mind->Ambitions.Ambitions())
            if (ambition.Status == AmbitionStatusEnum::Unlocked &&
                (ambition.Data->WorksOnAllHeroes() || mind.get() == own))
                std::ranges::copy(ambition.Data->Modifiers(), std::back_inserter(modifiers));
    return modifiers;
}

void MindService::BuildMinds() {
    // Without this, GetHeroMind would find the old minds and keep them. While the list is empty,
    // UnlockMindSlot changes the storage alone, and the new minds are made after that.
    _minds.clear();
    UnlockMindSlot(FreeSlot);
    for (const auto hero : _heroesRegistry.Heroes())
        GetHeroMind(*hero);
}

HeroMind* MindService::Find(const HeroData& hero) const {
    for (const auto& mind : _minds)
        if (&mind->Hero == &hero) return mind.get();
    return nullptr;
}

} // namespace dravelund
