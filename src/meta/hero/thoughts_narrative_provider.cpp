#include "meta/hero/thoughts_narrative_provider.h"

#include "engine/content/fields.h"
#include "gameplay/actors/hero_data.h"

namespace dravelund {

void ThoughtsByColor::Describe(Fields& fields) {
    fields("red", Red);
    fields("green", Green);
    fields("blue", Blue);
    fields("yellow", Yellow);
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

} // namespace dravelund
