#include "meta/hero/thought.h"

#include "engine/base/names.h"
#include "shell/storage/records/mind_records.h"

namespace dravelund {

Thought::Thought(const ThoughtStorageData& saved)
    : Id(saved.Id),
      Colors(saved.Color),
      Type(saved.Type),
      Rarity(saved.Rarity),
      Power(saved.Power),
      ExperienceGain(saved.ExperienceGain),
      CurrentEnergy(saved.CurrentEnergy),
      EnergyCapacity(saved.EnergyCapacity),
      DustGain(saved.DustGain),
      AmbitionIdx(saved.AmbitionIdx),
      AmbitionStageIdx(saved.AmbitionStageIdx),
      NarrativeIdx(saved.NarrativeIdx),
      DidUnlockNarrative(saved.DidUnlockNarrative) {}

void Thought::SetContent(AssetRef<Sprite> icon, AssetRef<Sprite> rarityIcon, LocalizationKey narrativeKey) {
    Icon = icon;
    RarityIcon = rarityIcon;
    NarrativeKey = std::move(narrativeKey);
}

void Thought::SpendEnergy(int amount) {
    CurrentEnergy = std::max(std::min(CurrentEnergy - amount, EnergyCapacity), 0.f);
}

void Thought::SetDidUnlockNarrative() {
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
    return names.empty() || left != 0 ? std::to_string(static_cast<int>(colors)) : names;
}

} // namespace dravelund
