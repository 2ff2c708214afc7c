/*
 * Builds thoughts, either new ones from a config or earlier ones from their saved records. A new
 * thought takes its numbers from the settings tables by type and rarity, uses up a narrative of
 * the mind and draws its modifiers. A restored one keeps its recorded values and looks its
 * modifiers up by id. Both get their icons and text through SetContent, which needs a thought
 * whose values are already filled in.
 */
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

// The next of the mind's texts for a thought of this kind, from its present ambition's stage when it has one left.
NarrativeResult HandOutNarrative(HeroMind& mind, ThoughtType type, ThoughtRarity rarity, ThoughtColor colors) {
    // Ambition and stage are packed into one running index. If an ambition had 5 stages, stage 3
    // of ambition 2 would be 2 * 5 + 3 = 13.
    const Ambition& ambition = mind.Ambitions.CurrentAmbition();
    return mind.StorageData.HeroAmbitions.GetPreferredNarrativeIdxAndIncrease(
        ambition.Idx * StagesPerAmbition + ambition.CurrentStageIdx, type, rarity, colors);
}

// Never less than the least a new thought starts with, above its capacity if need be; a multiplier that is not a
// number gives the least.
float StartingEnergy(float energyMlt, float capacity) {
    // A multiplier of 0.5 on a capacity of 9 gives 4.5, rounded down to 4. With 0.2 on 10 the
    // product is 2, so the thought starts with 3.
    return std::floor(std::fmax(LeastEnergy, energyMlt * capacity));
}

} // namespace

ThoughtPtr ThoughtGenerator::GenerateNewThought(const ThoughtGenerationConfig& config, HeroMind& mind) const {
    std::string id = Random::Guid();
    const ThoughtType type = config.Type();
    const ThoughtRarity rarity = config.Rarity();
    const auto valueIn = [&](const ThoughtStatsValues& table) { return table.GetValue(type, rarity); };
    const auto capacity = static_cast<float>(valueIn(_settings.Energy()));
    // Settled once and before the rest, because the narrative and the modifiers must both be
    // chosen for the same colour.
    const ThoughtColor colors = config.RandomColor() ? SampleOne(EnumValues<ThoughtColor>()) : config.Color();
    const NarrativeResult narrative = HandOutNarrative(mind, type, rarity, colors);
    // The narrative may come from another stage than the one asked for, so ambition and stage are
    // unpacked from its own index: with 5 stages each, 13 gives ambition 2 and stage 3.
    auto thought = std::make_shared<Thought>(std::move(id), colors, type, rarity, valueIn(_settings.DustGain()),
                                             valueIn(_settings.ThoughtPower()), narrative.StageIdx / StagesPerAmbition,
                                             static_cast<float>(valueIn(_settings.Experience())),
                                             StartingEnergy(config.EnergyMlt(), capacity), capacity,
                                             narrative.StageIdx % StagesPerAmbition, narrative.ThoughtIdx, false);
    for (const auto modifier : _modifiers.GetModifierFor(colors, type, rarity, _settings.ModifiersCount(type)))
        thought->AddModifier(modifier);
    SetContent(*thought, mind.Hero);
    return thought;
}

ThoughtPtr ThoughtGenerator::GenerateThoughtFrom(const ThoughtStorageData& record, const HeroData& hero) const {
    auto thought = std::make_shared<Thought>(record);
    SetContent(*thought, hero);
    for (const std::string& id : record.Modifiers) {
        const auto modifier = _modifiers.TryGetModifierById(id);
        // An unknown id does not shorten the list: one modifier drawn for the same colour, type
        // and rarity takes its place. The record itself is not changed here. A count of 1 makes
        // the draw return exactly one, so front() has something to give.
        if (!modifier) Log::Error("Could not find modifier with id {0}. Generating new one", id);
        thought->AddModifier(modifier ? modifier
                                      : _modifiers.GetModifierFor(record.Color, record.Type, record.Rarity, 1).front());
    }
    return thought;
}

// The rarity, colours and narrative indices must be set before this call, as the providers are
// handed the thought itself. Modifiers may be added before or after it.
void ThoughtGenerator::SetContent(Thought& thought, const HeroData& hero) const {
    thought.SetContent(_icons.GetIconForThought(thought), _icons.GetRarityIcon(thought.Rarity),
                       _narratives.GetNarrativeFor(hero, thought));
}

} // namespace dravelund
