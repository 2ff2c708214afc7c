#include "meta/hero/thought_generator.h"

#include "core/utils/sampling.h"
#include "engine/base/log.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_modifiers_registry.h"
#include "meta/hero/thought_icon_provider.h"
#include "meta/hero/thoughts_generation_settings.h"
#include "meta/hero/thoughts_narrative_provider.h"
#include "shell/storage/records/mind_records.h"

namespace dravelund {
namespace {

constexpr float LeastEnergy = 3;

void HandOutNarrative(Thought& thought, HeroMind& mind) {
    const Ambition& ambition = mind.Ambitions.CurrentAmbition();
    const NarrativeResult narrative = mind.StorageData.HeroAmbitions.GetPreferredNarrativeIdxAndIncrease(
        ambition.Idx * StagesPerAmbition + ambition.CurrentStageIdx, thought.Type, thought.Rarity, thought.Colors);
    thought.AmbitionIdx = narrative.StageIdx / StagesPerAmbition;
    thought.AmbitionStageIdx = narrative.StageIdx % StagesPerAmbition;
    thought.NarrativeIdx = narrative.ThoughtIdx;
}

} // namespace

ThoughtPtr ThoughtGenerator::GenerateNewThought(const ThoughtGenerationConfig& config, HeroMind& mind) const {
    auto thought = std::make_shared<Thought>();
    thought->Id = Random::Guid();
    thought->Type = config.Type();
    thought->Rarity = config.Rarity();
    thought->Colors = config.RandomColor() ? SampleOne(EnumValues<ThoughtColor>()) : config.Color();
    SetNumbers(*thought, config.EnergyMlt());
    HandOutNarrative(*thought, mind);
    for (const auto modifier : _modifiers.GetModifierFor(thought->Colors, config.Type(), config.Rarity(),
                                                         _settings.ModifiersCount(config.Type())))
        thought->AddModifier(modifier);
    SetContent(*thought, mind.Hero);
    return thought;
}

ThoughtPtr ThoughtGenerator::GenerateThoughtFrom(const ThoughtStorageData& record, const HeroData& hero) const {
    auto thought = std::make_shared<Thought>(record);
    SetContent(*thought, hero);
    for (const std::string& id : record.Modifiers) {
        const auto modifier = _modifiers.TryGetModifierById(id);
        if (!modifier) Log::Error("Could not find modifier with id {0}. Generating new one", id);
        thought->AddModifier(modifier ? modifier
                                      : _modifiers.GetModifierFor(record.Color, record.Type, record.Rarity, 1).front());
    }
    return thought;
}

void ThoughtGenerator::SetNumbers(Thought& thought, float energyMlt) const {
    const auto valueIn = [&](const ThoughtStatsValues& table) { return table.GetValue(thought.Type, thought.Rarity); };
    thought.ExperienceGain = valueIn(_settings.Experience());
    thought.EnergyCapacity = valueIn(_settings.Energy());
    thought.DustGain = valueIn(_settings.DustGain());
    thought.Power = valueIn(_settings.ThoughtPower());
    thought.CurrentEnergy = std::floor(std::fmax(LeastEnergy, energyMlt * thought.EnergyCapacity));
}

void ThoughtGenerator::SetContent(Thought& thought, const HeroData& hero) const {
    thought.SetContent(_icons.GetIconForThought(thought), _icons.GetRarityIcon(thought.Rarity),
                       _narratives.GetNarrativeFor(hero, thought));
}

} // namespace dravelund
