#pragma once

#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/records/thought_kinds.h"

#include <string>
#include <vector>

namespace dravelund {
namespace engine {
class Sprite;
}

class BaseMindModifier;
struct ThoughtStorageData;

// One thought in a hero's mind. Thoughts are compared by identity.
class Thought {
public:
    // Both without modifiers, pictures and text: the save does not hold them as they are.
    explicit Thought(const ThoughtStorageData& saved);
    Thought(std::string id, ThoughtColor colors, ThoughtType type, ThoughtRarity rarity, int dustGain, int power,
            int ambitionIdx, float experienceGain, float currentEnergy, float energyCapacity, int ambitionStageIdx,
            int narrativeIdx, bool didUnlockNarrative);

    void SetContent(AssetRef<Sprite> icon, AssetRef<Sprite> rarityIcon, LocalizationKey narrativeKey);
    void AddModifier(AssetRef<BaseMindModifier> modifier) { _modifiers.push_back(modifier); }
    const std::vector<AssetRef<BaseMindModifier>>& Modifiers() const { return _modifiers; }

    void SetPower(int value) { Power = value; }
    bool HasEnergy() const { return CurrentEnergy > 0; }
    float EnergyNormalized() const { return EnergyCapacity > 0 ? CurrentEnergy / EnergyCapacity : 0; }
    void SpendEnergy(int amount);
    void SetDidUnlockNarrative();

    Event<> NarrativeUnlockedEvent;

    std::string Id;
    ThoughtColor Colors{};
    ThoughtType Type = ThoughtType::Thought;
    ThoughtRarity Rarity = ThoughtRarity::Common;
    int Power = 0;
    float ExperienceGain = 0;
    float CurrentEnergy = 0; // In runs.
    float EnergyCapacity = 0;
    int DustGain = 0;

    AssetRef<Sprite> Icon;
    AssetRef<Sprite> RarityIcon;
    LocalizationKey NarrativeKey;
    // Where the narrative's text comes from.
    int AmbitionIdx = 0;
    int AmbitionStageIdx = 0;
    int NarrativeIdx = 0;
    bool DidUnlockNarrative = false;

private:
    std::vector<AssetRef<BaseMindModifier>> _modifiers;
};

using ThoughtPtr = std::shared_ptr<Thought>;

// The names of its flags in ascending order, as "Red, Yellow". A value that they don't make up is written as a number.
std::string ColorNames(ThoughtColor colors);

} // namespace dravelund
