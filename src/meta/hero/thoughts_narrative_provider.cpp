/*
 * Finds the text a thought shows by walking a tree of pools: hero, ambition, stage, type, rarity,
 * then colour. Each level's Get picks one child and falls back to a fixed one when the value does
 * not fit, so only a missing hero stops the walk. Populate runs down the same tree, each level
 * adding its part of the key, until the colour level builds whole keys and fills the pools. The
 * provider matches a hero to its tree, and either counts the texts, picks one by index or draws
 * one at random.
 */
#include "meta/hero/thoughts_narrative_provider.h"

#include "core/utils/sampling.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/thought.h"
#include "shell/localisation/localization_manager.h"

namespace dravelund {
namespace {

// Texts are numbered from 1, so 19 is also the highest number tried.
constexpr int MostTextsPerPool = 19;

// Keeps the index within the array: with three levels, 7 becomes 2 and -1 becomes 0. The array
// holds pointers to members, so the reference stays valid after the caller's local array is gone.
template <class Levels>
auto& Capped(Levels& levels, int index) {
    return *levels[Clamp(index, 0, static_cast<int>(std::size(levels)) - 1)];
}

} // namespace

// The lookups below still handle an empty pool, which Populate leaves when a pool's first text is
// missing.
void ThoughtsByColor::Describe(Fields& fields) {
    fields("red", _red).NotEmpty();
    fields("green", _green).NotEmpty();
    fields("blue", _blue).NotEmpty();
    fields("yellow", _yellow).NotEmpty();
}

const NarrativePool& ThoughtsByColor::Get(ThoughtColor color) const {
    // The cast only reuses the choice made in the other overload, which changes nothing itself.
    // That overload must stay free of side effects, and the same holds for the other const Get
    // methods below.
    return const_cast<ThoughtsByColor&>(*this).Get(color);
}

NarrativePool& ThoughtsByColor::Get(ThoughtColor color) {
    return color == ThoughtColor::Yellow  ? _yellow
           : color == ThoughtColor::Green ? _green
           : color == ThoughtColor::Blue  ? _blue
                                          : _red;
}

LocalizationKey ThoughtsByColor::GetNarrative(ThoughtColor color, int preferredThoughtIdx) const {
    const NarrativePool& pool = Get(color);
    // Emptiness is tested first, because the upper limit would otherwise be -1. In a pool of four,
    // a preferred index of 9 gives the text at index 3.
    return pool.empty() ? LocalizationKey() : pool[Clamp(preferredThoughtIdx, 0, static_cast<int>(pool.size()) - 1)];
}

LocalizationKey ThoughtsByColor::GetRandomNarrative(ThoughtColor color) const {
    const NarrativePool& pool = Get(color);
    return pool.empty() ? LocalizationKey() : SampleOne(pool);
}

// Replaces what the pools held, so a second run does not add the keys twice. For a heroKey of
// "blot", the second red text of a rare idea at stage 4 is "thoughts.blot.4.red.idea.rare.2".
void ThoughtsByColor::Populate(NarrativePoolName name) {
    for (auto [word, pool] : {std::pair{"red", &_red}, {"blue", &_blue}, {"green", &_green}, {"yellow", &_yellow}}) {
        pool->clear();
        for (int i = 1; i <= MostTextsPerPool; ++i) {
            std::string key = Format("thoughts.{0}.{1}.{2}.{3}.{4}.{5}", name.Hero, name.StageNumber, word, name.Type,
                                     name.Rarity, i);
            // Stops at the first gap: with texts 1, 2 and 4, the pool gets two keys.
            if (!LocalizationManager::Exists(key)) break;
            pool->emplace_back(std::move(key));
        }
    }
}

void ThoughtsByRarity::Describe(Fields& fields) {
    fields("common", _common);
    fields("uncommon", _uncommon);
    fields("rare", _rare);
}

const ThoughtsByColor& ThoughtsByRarity::Get(ThoughtRarity rarity) const {
    return const_cast<ThoughtsByRarity&>(*this).Get(rarity);
}

ThoughtsByColor& ThoughtsByRarity::Get(ThoughtRarity rarity) {
    // Any other rarity counts as common.
    return rarity == ThoughtRarity::Rare ? _rare : rarity == ThoughtRarity::Uncommon ? _uncommon : _common;
}

// The name arrives without a rarity. It is a copy, so each pass can write its own word into it
// before handing it on.
void ThoughtsByRarity::Populate(NarrativePoolName name) {
    for (auto [word, colors] : {std::pair{"common", &_common}, {"uncommon", &_uncommon}, {"rare", &_rare}}) {
        name.Rarity = word;
        colors->Populate(name);
    }
}

void StageThoughts::Describe(Fields& fields) {
    fields("thoughts", _thoughts);
    fields("ideas", _ideas);
}

void StageThoughts::Populate(std::string_view heroKey, int stageNumber) {
    _thoughts.Populate({.Hero = heroKey, .StageNumber = stageNumber, .Type = "thought"});
    _ideas.Populate({.Hero = heroKey, .StageNumber = stageNumber, .Type = "idea"});
}

void AmbitionThoughts::Describe(Fields& fields) {
    fields("stage1", _stage1);
    fields("stage2", _stage2);
    fields("stage3", _stage3);
}

const StageThoughts& AmbitionThoughts::Get(int stageIdx) const {
    return const_cast<AmbitionThoughts&>(*this).Get(stageIdx);
}

StageThoughts& AmbitionThoughts::Get(int stageIdx) {
    // The position in this array is the stage index, so the order matters.
    StageThoughts* const stages[] = {&_stage1, &_stage2, &_stage3};
    return Capped(stages, stageIdx);
}

void AmbitionThoughts::Populate(std::string_view heroKey, int ambitionIdx) {
    // Stage numbers run on through the hero's ambitions and do not restart: the ambition at index
    // 0 has 1 to 3, the one at index 5 has 16 to 18.
    for (int stage = 0; stage < StagesPerAmbition; ++stage)
        Get(stage).Populate(heroKey, ambitionIdx * StagesPerAmbition + stage + 1);
}

void HeroThoughts::Describe(Fields& fields) {
    fields("ambition1", _ambition1);
    fields("ambition2", _ambition2);
    fields("ambition3", _ambition3);
    fields("ambition4", _ambition4);
    fields("ambition5", _ambition5);
    fields("ambition6", _ambition6);
}

const AmbitionThoughts& HeroThoughts::Get(int ambitionIdx) const {
    return const_cast<HeroThoughts&>(*this).Get(ambitionIdx);
}

AmbitionThoughts& HeroThoughts::Get(int ambitionIdx) {
    AmbitionThoughts* const ambitions[] = {&_ambition1, &_ambition2, &_ambition3,
                                           &_ambition4, &_ambition5, &_ambition6};
    return Capped(ambitions, ambitionIdx);
}

void HeroThoughts::Populate(std::string_view heroKey) {
    const Ref<LocalizationManager> texts = LocalizationManager::Instance();
    // Must come before the loop, because Populate on a pool clears it before looking for texts.
    // Returning here leaves the existing keys as they are.
    if (!texts || !texts->IsInitialized()) return;
    for (int ambition = 0; ambition < AmbitionCount; ++ambition)
        Get(ambition).Populate(heroKey, ambition);
}

void ThoughtsNarrativeProvider::Describe(Fields& fields) {
    fields("hubris", _hubris);
    fields("hubrisThoughts", _hubrisThoughts);
    fields("blot", _blot);
    fields("blotThoughts", _blotThoughts);
    fields("vareroz", _vareroz);
    fields("varerozThoughts", _varerozThoughts);
    fields("orphan", _orphan);
    fields("orphanThoughts", _orphanThoughts);
    fields("slaughterer", _slaughterer);
    fields("slaughtererThoughts", _slaughtererThoughts);
}

// Uses FindThoughts, so a hero without texts is not logged. The values are counts, not highest
// indexes: 5 means that indexes 0 to 4 each have their own text. A known hero gets an entry for
// all four colours, 0 for an empty pool.
OrderedMap<ThoughtColor, int> ThoughtsNarrativeProvider::GetMaxValues(const HeroData& hero, int ambitionIdx,
                                                                      int stageIdx, ThoughtType type,
                                                                      ThoughtRarity rarity) const {
    const HeroThoughts* thoughts = FindThoughts(hero);
    if (!thoughts) return {};
    const ThoughtsByColor& texts = thoughts->Get(ambitionIdx).Get(stageIdx).Get(type).Get(rarity);
    OrderedMap<ThoughtColor, int> counts;
    for (const ThoughtColor color : {ThoughtColor::Red, ThoughtColor::Green, ThoughtColor::Blue, ThoughtColor::Yellow})
        counts[color] = static_cast<int>(texts.Get(color).size());
    return counts;
}

TextCounts ThoughtsNarrativeProvider::TextCountsOf(const HeroData& hero) const {
    // The pools are counted at each call, not when the function is made, so later changes to them
    // show.
    return [this, &hero](int ambitionIdx, int stageIdx, ThoughtType type, ThoughtRarity rarity) {
        return GetMaxValues(hero, ambitionIdx, stageIdx, type, rarity);
    };
}

LocalizationKey ThoughtsNarrativeProvider::GetNarrativeFor(const HeroData& hero, const Thought& thought) const {
    LocalizationKey censored("CENSORED");
    try {
        const HeroThoughts* thoughts = GetThoughtsFor(hero);
        if (!thoughts) return censored;
        LocalizationKey key = thoughts->GetNarrative(thought.AmbitionIdx, thought.AmbitionStageIdx, thought.Type,
                                                     thought.Rarity, thought.Colors, thought.NarrativeIdx);
        const Ref<LocalizationManager> texts = LocalizationManager::Instance();
        return texts && texts->IsInitialized() && !LocalizationManager::IsValid(key) ? censored : key;
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        return censored;
    }
}

// Draws once and does not try again, so the key is also empty when the pool it lands on has no
// texts. The ambition is fixed at the first, index 0.
std::pair<AssetRef<HeroData>, LocalizationKey>
ThoughtsNarrativeProvider::GetRandomThought(const std::vector<AssetRef<HeroData>>& heroes) const {
    const AssetRef<HeroData> hero = SampleOne(heroes);
    const HeroThoughts* thoughts = GetThoughtsFor(*hero);
    if (!thoughts) return {hero, {}};
    const int stageIdx = Random::Range(0, 2);
    // Super ideas are left out of the draw; their texts come from the ideas' pools in any case.
    const ThoughtType type = SampleOne(std::array{ThoughtType::Thought, ThoughtType::Idea});
    const ThoughtRarity rarity = SampleOne(EnumValues<ThoughtRarity>());
    const ThoughtColor color = SampleOne(EnumValues<ThoughtColor>());
    return {hero, thoughts->GetRandomNarrative(0, stageIdx, type, rarity, color)};
}

// Being virtual, an override changes where GetNarrativeFor and GetRandomThought look, but not
// GetMaxValues, which calls FindThoughts directly.
const HeroThoughts* ThoughtsNarrativeProvider::GetThoughtsFor(const HeroData& hero) const {
    const HeroThoughts* thoughts = FindThoughts(hero);
    if (!thoughts) Log::Error("Missing hero thoughts {0}", hero.CharacterId());
    return thoughts;
}

// Compares addresses, so the hero must be the very object the reference holds; an equal copy does
// not match. The result points into this provider and lives no longer than it. A further hero
// needs its two members, their two fields in Describe and a row here.
const HeroThoughts* ThoughtsNarrativeProvider::FindThoughts(const HeroData& hero) const {
    for (const auto& [known, thoughts] : {std::pair{&_hubris, &_hubrisThoughts},
                                          {&_blot, &_blotThoughts},
                                          {&_vareroz, &_varerozThoughts},
                                          {&_orphan, &_orphanThoughts},
                                          {&_slaughterer, &_slaughtererThoughts}})
        if (known->Get() == &hero) return thoughts;
    return nullptr;
}

} // namespace dravelund
