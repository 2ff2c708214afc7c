/*
 * Sets up the books that give thoughts, and the titles and quotes that a copy can bear. A BookSo
 * holds two weighted lists, one of thought kinds and one of counts, which come from content or are
 * replaced by the Set methods. Titles and quotes are referred to by index: the GetRandom methods
 * choose one, and the ByIdx methods wrap it into the list.
 */
#include "meta/hero/book_data.h"

#include "core/utils/sampling.h"
#include "engine/render/sprite.h"

#include <numeric>
#include <optional>

namespace dravelund {
namespace {

// The cast turns a negative index into a large positive one, so the remainder is always in range:
// with five entries, 7 gives entry 2 and -1, as 4294967295, gives entry 0. The list must not be
// empty.
template <class T>
const T& Wrapped(const std::vector<T>& list, int idx) {
    return list[static_cast<unsigned>(idx) % sampling::CountNotEmpty(list)];
}

} // namespace

void BookSo::Describe(Fields& fields) {
    fields("id", _id).Unique("books");
    fields("icon", _icon).Required();
    fields("name", _name);
    fields("nameKey", NameKey);
    fields("randomThoughts", _randomThoughts).NotEmpty();
    fields("thoughtsCount", _thoughtsCount).NotEmpty();
}

namespace {

struct Recipe {
    ThoughtType Type;
    ThoughtRarity Rarity;
    float Weight;
};

constexpr Recipe Plain(ThoughtRarity rarity, float weight) {
    return {ThoughtType::Thought, rarity, weight};
}
constexpr Recipe Idea(ThoughtRarity rarity, float weight) {
    return {ThoughtType::Idea, rarity, weight};
}

// Without a colour, each thought takes one of the four at random.
std::vector<MassItem<ThoughtGenerationConfig>> Recipes(std::initializer_list<Recipe> recipes,
                                                       std::optional<ThoughtColor> color = std::nullopt) {
    std::vector<MassItem<ThoughtGenerationConfig>> configs;
    for (const Recipe& recipe : recipes)
        configs.push_back({color ? ThoughtGenerationConfig(*color, recipe.Type, recipe.Rarity, 1)
                                 : ThoughtGenerationConfig(recipe.Type, recipe.Rarity),
                           recipe.Weight});
    return configs;
}

} // namespace

void BookSo::SetColorBookConfiguration(ThoughtColor color) {
    using enum ThoughtRarity;
    _randomThoughts = Recipes({Plain(Common, 0.2f), Plain(Uncommon, 0.5f), Plain(Rare, 0.2f), Idea(Common, 0.05f),
                               Idea(Uncommon, 0.05f), Idea(Rare, 0.05f)},
                              color);
    // The value comes first and its weight second: one or two thoughts, equally likely.
    _thoughtsCount = {{1, 0.5f}, {2, 0.5f}};
}

void BookSo::SetBookConfiguration1() {
    using enum ThoughtRarity;
    // No ideas here, unlike in the other configurations.
    _randomThoughts = Recipes({Plain(Common, 0.7f), Plain(Uncommon, 0.2f), Plain(Rare, 0.1f)});
    _thoughtsCount = {{1, 1}};
}

void BookSo::SetBookConfiguration2() {
    using enum ThoughtRarity;
    // Plain thoughts outweigh ideas six to one, 0.9 to 0.15.
    _randomThoughts = Recipes({Plain(Common, 0.1f), Plain(Uncommon, 0.5f), Plain(Rare, 0.3f), Idea(Common, 0.05f),
                               Idea(Uncommon, 0.05f), Idea(Rare, 0.05f)});
    _thoughtsCount = {{1, 1}};
}

void BookSo::SetBookConfiguration3() {
    using enum ThoughtRarity;
    // Here ideas outweigh plain thoughts, 1.998 to 0.8.
    _randomThoughts = Recipes({Plain(Common, 0.1f), Plain(Uncommon, 0.2f), Plain(Rare, 0.5f), Idea(Common, 0.666f),
                               Idea(Uncommon, 0.666f), Idea(Rare, 0.666f)});
    // A single entry, so the count is 2 whatever its weight of 1.
    _thoughtsCount = {{2, 1}};
}

void BooksRegistry::Describe(Fields& fields) {
    fields("books", Books).NotEmpty();
}

// Gives null for an unknown id, so callers must check before use.
AssetRef<BookSo> BooksRegistry::TryGetBookById(const std::string& id) const {
    for (const auto book : Books)
        if (book->Id() == id) return book;
    return nullptr;
}

void BookNarrative::Describe(Fields& fields) {
    fields("title", _title).Required();
    fields("author", _author).Required();
    fields("quotes", _narrative).NotEmpty();
}

// Quotes in preferablyWithout are avoided while others remain: of three, with 0 and 2 seen, it
// gives 1. Once all are seen, any may come again.
int BookNarrative::GetRandomNarrativeIdx(const std::vector<int>& preferablyWithout) const {
    std::vector<int> all(_narrative.size());
    std::iota(all.begin(), all.end(), 0);
    std::vector<int> unseen = all;
    // Listed indices that lie outside the quotes match nothing and are ignored.
    std::erase_if(unseen, [&](int idx) { return std::ranges::count(preferablyWithout, idx); });
    return SampleOne(unseen.empty() ? all : unseen);
}

const LocalizationKey& BookNarrative::GetNarrativeByIdx(int idx) const {
    return Wrapped(_narrative, idx);
}

void BookNarrativeProvider::Describe(Fields& fields) {
    fields("books", _books).NotEmpty();
}

// The index is a place in the list, so reordering the books changes which one a kept index names.
int BookNarrativeProvider::GetRandomBookIdx() const {
    return Random::Range(0, sampling::CountNotEmpty(_books));
}
const BookNarrative& BookNarrativeProvider::GetBookByIdx(int idx) const {
    return Wrapped(_books, idx);
}

} // namespace dravelund
