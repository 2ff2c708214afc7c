/*
 * Holds one thought's state and the changes it goes through. A thought starts from plain values,
 * given directly or copied from a saved record, and receives its pictures and text later through
 * SetContent. Spending energy and unlocking the narrative then change it in place, so everyone who
 * shares the thought sees the change.
 */
#include "meta/hero/thought.h"

#include "engine/base/names.h"
#include "shell/storage/records/mind_records.h"

namespace dravelund {

Thought::Thought(const ThoughtStorageData& saved)
    : Thought(saved.Id, saved.Color, saved.Type, saved.Rarity, saved.DustGain, saved.Power, saved.AmbitionIdx,
              saved.ExperienceGain, saved.CurrentEnergy, saved.EnergyCapacity, saved.AmbitionStageIdx,
              saved.NarrativeIdx, saved.DidUnlockNarrative) {}

// Several neighbouring parameters share a type, such as dustGain and power, so a swapped pair
// would still compile. Keep the order in step with the delegating constructor above.
Thought::Thought(std::string id, ThoughtColor colors, ThoughtType type, ThoughtRarity rarity, int dustGain, int power,
                 int ambitionIdx, float experienceGain, float currentEnergy, float energyCapacity, int ambitionStageIdx,
                 int narrativeIdx, bool didUnlockNarrative)
    : Id(std::move(id)),
      Colors(colors),
      Type(type),
      Rarity(rarity),
      Power(power),
      ExperienceGain(experienceGain),
      CurrentEnergy(currentEnergy),
      EnergyCapacity(energyCapacity),
      DustGain(dustGain),
      AmbitionIdx(ambitionIdx),
      AmbitionStageIdx(ambitionStageIdx),
      NarrativeIdx(narrativeIdx),
      DidUnlockNarrative(didUnlockNarrative) {}

void Thought::SetContent(AssetRef<Sprite> icon, AssetRef<Sprite> rarityIcon, LocalizationKey narrativeKey) {
    Icon = icon;
    RarityIcon = rarityIcon;
    NarrativeKey = std::move(narrativeKey);
}

void Thought::SpendEnergy(int amount) {
    // Energy may start above the capacity, and the first spending brings it within: 3 energy with
    // a capacity of 2, less 1, leaves 2. Spending 1 from 0.5 leaves 0, not a negative value.
    CurrentEnergy = std::max(std::min(CurrentEnergy - amount, EnergyCapacity), 0.f);
}

void Thought::SetDidUnlockNarrative() {
    // Set before the event, so that listeners already see the new state. A repeated call raises
    // the event again.
    DidUnlockNarrative = true;
    NarrativeUnlockedEvent.Raise();
}

std::string ColorNames(ThoughtColor colors) {
    std::string names;
    int left = static_cast<int>(colors);
    for (const ThoughtColor flag : {ThoughtColor::Red, ThoughtColor::Yellow, ThoughtColor::Green, ThoughtColor::Blue}) {
        if (!HasColor(colors, flag)) continue;
        names += (names.empty() ? "" : ", ") + EnumName(flag);
        left &= ~static_cast<int>(flag);
    }
    // Bits left over after the known flags were removed make the names incomplete, so the whole
    // value is written as a number instead. A value of 0 gives "0".
    return names.empty() || left != 0 ? std::to_string(static_cast<int>(colors)) : names;
}

} // namespace dravelund
