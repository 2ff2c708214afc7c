#include "meta/hero/thoughts_narrative_provider.h"

#include "core/utils/sampling.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/thought.h"
#include "shell/localisation/localization_manager.h"

namespace dravelund {
namespace {

constexpr int MostTextsPerPool = 19;

struct PoolName {
    std::string_view Hero;
    int StageNumber = 0; // From 1.
    std::string_view Type, Rarity;
};

void Populate(ThoughtsByColor& colors, const PoolName& name) {
    for (auto [word, pool] : {std::pair{"red", &colors.Red},
                              {"blue", &colors.Blue},
                              {"green", &colors.Green},
                              {"yellow", &colors.Yellow}}) {
        pool->clear();
        for (int i = 1; i <= MostTextsPerPool; ++i) {
            std::string key = Format("thoughts.{0}.{1}.{2}.{3}.{4}.{5}", name.Hero, name.StageNumber, word, name.Type,
                                     name.Rarity, i);
            if (!LocalizationManager::Exists(key)) break;
            pool->emplace_back(std::move(key));
        }
    }
}

void Populate(ThoughtsByRarity& grade, PoolName name) {
    for (auto [word, colors] :
         {std::pair{"common", &grade.Common}, {"uncommon", &grade.Uncommon}, {"rare", &grade.Rare}}) {
        name.Rarity = word;
        Populate(*colors, name);
    }
}

} // namespace

void Populate(HeroThoughts& thoughts, std::string_view heroKey) {
    const Ref<LocalizationManager> texts = LocalizationManager::Instance();
    if (!texts || !texts->IsInitialized()) return;
    for (int ambition = 0; ambition < AmbitionCount; ++ambition)
        for (int stage = 0; stage < StagesPerAmbition; ++stage) {
            const int number = ambition * StagesPerAmbition + stage + 1;
            Populate(thoughts[ambition][stage].Thoughts, {.Hero = heroKey, .StageNumber = number, .Type = "thought"});
            Populate(thoughts[ambition][stage].Ideas, {.Hero = heroKey, .StageNumber = number, .Type = "idea"});
        }
}

LocalizationKey GetNarrative(const std::vector<LocalizationKey>& pool, int preferredThoughtIdx) {
    return pool.empty() ? LocalizationKey() : pool[Clamp(preferredThoughtIdx, 0, static_cast<int>(pool.size()) - 1)];
}

void ThoughtsByColor::Describe(Fields& fields) {
    fields("red", Red).NotEmpty();
    fields("green", Green).NotEmpty();
    fields("blue", Blue).NotEmpty();
    fields("yellow", Yellow).NotEmpty();
}

const std::vector<LocalizationKey>& ThoughtsByColor::Get(ThoughtColor color) const {
    return color == ThoughtColor::Yellow  ? Yellow
           : color == ThoughtColor::Green ? Green
           : color == ThoughtColor::Blue  ? Blue
                                          : Red;
}

void ThoughtsByRarity::Describe(Fields& fields) {
    fields("common", Common);
    fields("uncommon", Uncommon);
    fields("rare", Rare);
}

const ThoughtsByColor& ThoughtsByRarity::Get(ThoughtRarity rarity) const {
    return rarity == ThoughtRarity::Rare ? Rare : rarity == ThoughtRarity::Uncommon ? Uncommon : Common;
}

void StageThoughts::Describe(Fields& fields) {
    fields("thoughts", Thoughts);
    fields("ideas", Ideas);
}

void ThoughtsNarrativeProvider::Describe(Fields& fields) {
    fields("heroes", Heroes);
}

OrderedMap<ThoughtColor, int> ThoughtsNarrativeProvider::GetMaxValues(const HeroData& hero, int ambitionIdx,
                                                                      int stageIdx, ThoughtType type,
                                                                      ThoughtRarity rarity) const {
    const auto found = std::ranges::find_if(Heroes, [&](const auto& entry) { return entry.first.Get() == &hero; });
    if (found == Heroes.end()) return {};
    const ThoughtsByColor& texts = found->second.at(ambitionIdx).at(stageIdx).Get(type).Get(rarity);
    return {{ThoughtColor::Red, std::ssize(texts.Red)},
            {ThoughtColor::Green, std::ssize(texts.Green)},
            {ThoughtColor::Blue, std::ssize(texts.Blue)},
            {ThoughtColor::Yellow, std::ssize(texts.Yellow)}};
}

TextCounts ThoughtsNarrativeProvider::TextCountsOf(const HeroData& hero) const {
    return [this, &hero](int ambitionIdx, int stageIdx, ThoughtType type, ThoughtRarity rarity) {
        return GetMaxValues(hero, ambitionIdx, stageIdx, type, rarity);
    };
}

LocalizationKey ThoughtsNarrativeProvider::GetNarrativeFor(const HeroData& hero, const Thought& thought) const {
    LocalizationKey censored("CENSORED");
    const HeroThoughts* thoughts = GetThoughtsFor(hero);
    if (!thoughts) return censored;

    const auto capped = [](const auto& list, int index) -> auto& {
        return list[Clamp(index, 0, static_cast<int>(list.size()) - 1)];
    };
    const StageThoughts& stage = capped(capped(*thoughts, thought.AmbitionIdx), thought.AmbitionStageIdx);
    const LocalizationKey key =
        GetNarrative(stage.Get(thought.Type).Get(thought.Rarity).Get(thought.Colors), thought.NarrativeIdx);
    const Ref<LocalizationManager> texts = LocalizationManager::Instance();
    return texts && texts->IsInitialized() && !LocalizationManager::IsValid(key) ? censored : key;
}

std::pair<AssetRef<HeroData>, LocalizationKey>
ThoughtsNarrativeProvider::GetRandomThought(const std::vector<AssetRef<HeroData>>& heroes) const {
    const AssetRef<HeroData> hero = SampleOne(heroes);
    const HeroThoughts* thoughts = GetThoughtsFor(*hero);
    if (!thoughts) return {hero, {}};
    const StageThoughts& stage = thoughts->front()[Random::Range(0, 2)];
    const ThoughtsByRarity& grade = stage.Get(SampleOne(std::array{ThoughtType::Thought, ThoughtType::Idea}));
    const ThoughtsByColor& rarity = grade.Get(SampleOne(EnumValues<ThoughtRarity>()));
    const auto& pool = rarity.Get(SampleOne(EnumValues<ThoughtColor>()));
    return {hero, pool.empty() ? LocalizationKey() : SampleOne(pool)};
}

const HeroThoughts* ThoughtsNarrativeProvider::GetThoughtsFor(const HeroData& hero) const {
    for (const auto& [known, thoughts] : Heroes)
        if (known.Get() == &hero) return &thoughts;
    Log::Error("Missing hero thoughts {0}", hero.CharacterId());
    return nullptr;
}

} // namespace dravelund
