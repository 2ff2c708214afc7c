#pragma once

#include "core/events/gui_events.h"
#include "core/utils/sampling.h"
#include "engine/base/random.h"
#include "gameplay/combat/inventory/base_item_data.h"
#include "gameplay/combat/offer_components.h"

// What the level-up and artefact offers share: how a card is drawn from the candidates.
namespace dravelund {

// The hero's pools and tuning, when it is alive and the run offers it anything.
inline const LevelUpConfigurationComponent* OffersOf(Entity hero) {
    if (!hero.IsAlive()) return nullptr;
    const auto* offers = hero.TryGet<LevelUpConfigurationComponent>();
    return offers && offers->LevelUpConfig ? offers : nullptr;
}

template <class List, class T>
bool Lists(const List& list, const T& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

// Puts the card in the first place, in that of the first card.
inline void ReplaceFirst(UpgradeActions& offer, AssetRef<BaseItemData> item, std::function<void()> action) {
    UpgradeActions replaced;
    replaced.Add(item, std::move(action));
    for (auto entry = std::next(offer.begin()); entry != offer.end(); ++entry)
        replaced.Add(entry->first, entry->second);
    offer = std::move(replaced);
}

// One offer being dealt: each card comes from a list of candidates, with the action registered for it.
struct Drawing {
    UpgradeActions& Offer;
    const UpgradeActions& Actions;
    int Remaining = 0;

    // Moves the candidate from its list onto the offer. One that is on the offer already is only dropped.
    template <class T>
    void Take(std::vector<AssetRef<T>>& candidates, std::size_t index) {
        const AssetRef<BaseItemData> item = candidates.at(index);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        if (Offer.Contains(item)) return;
        Offer.Add(item, Actions.At(item));
        --Remaining;
    }

    // One pass from the last candidate to the first, which may take none. Each is taken with its weight over the
    // sum of weight times rarity: rarity makes a pick slower, and never decides which.
    template <class T, class Weight>
    void TakeOneOf(std::vector<AssetRef<T>>& candidates, Weight weight) {
        float sum = 0;
        for (const AssetRef<T> candidate : candidates)
            sum += weight(candidate) * static_cast<float>(candidate->ItemRarity());
        for (std::size_t index = candidates.size(); index-- > 0;)
            if (Random::Value() < weight(candidates[index]) / sum) return Take(candidates, index);
    }
};

} // namespace dravelund
