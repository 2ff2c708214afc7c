/*
 * Turns a book's weighted thought entries into shop-style previews, either as lines of text or as
 * pictures. Both groups work alike: they hide their template, destroy what the last Setup made,
 * then add an active copy of the template for what they show. The text group works out the shared
 * count range and each entry's chance, and passes them to a label, which picks the words. Setup
 * may therefore be called again for another book without leaving old elements behind.
 */
#include "ui/menu/books/book_rewards.h"

#include "engine/base/format.h"
#include "engine/scene/template.h"
#include "meta/hero/book_data.h"
#include "meta/hero/thought_icon_provider.h"

#include <algorithm>

namespace dravelund {
namespace {

// Stands for a random colour when the text group calls a label. It is none of the single colours
// that ColorKey handles, so the label falls through to the random word.
constexpr int AllColors = 15;
// The order in which a random colour's pictures are shown.
constexpr std::array RandomColorOrder{ThoughtColor::Blue, ThoughtColor::Green, ThoughtColor::Red, ThoughtColor::Yellow};

template <class T>
void DestroyAll(std::vector<Ref<T>>& elements) {
    // An element may already be gone, so each reference is tested before use. Clearing the list
    // afterwards keeps Elements() from handing out destroyed objects.
    for (const Ref<T>& element : elements)
        if (element) element->GetObject().Destroy();
    elements.clear();
}

} // namespace

int BookRewardChance(float weight, float total) {
    // Weights 1, 1 and 1 give 33 each, so the shown chances may add up to less than 100. The test
    // on the total also avoids a division by zero.
    return total > 0 ? ToInt(weight / total * 100) : 0;
}

void BookRewardLabel::Describe(Fields& fields) {
    fields("rarityIcon", _rarityIcon).Required();
    fields("chanceLabel", _chanceLabel).Required();
    fields("countLabel", _countLabel).Required();
    fields("thoughtKey", _thoughtKey).Required();
    fields("ideaKey", _ideaKey).Required();
    fields("superIdeaKey", _superIdeaKey).Required();
    fields("redKey", _redKey).Required();
    fields("greenKey", _greenKey).Required();
    fields("blueKey", _blueKey).Required();
    fields("yellowKey", _yellowKey).Required();
    fields("randomKey", _randomKey).Required();
    fields("countKey", _countKey);
    fields("countRangeKey", _countRangeKey);
    fields("thoughtIconProvider", _thoughtIconProvider).Required();
}

void BookRewardLabel::Setup(ThoughtRarity rarity, int chance, ThoughtColor color, ThoughtType type, int min,
                            int max) const {
    _rarityIcon->SetSprite(_thoughtIconProvider->GetRarityIcon(rarity));
    _chanceLabel->SetText(Format("{0}%", chance));
    const std::string colorWord = ColorKey(color).GetString(), typeWord = TypeKey(type).GetString();
    _countLabel->SetText(CountText(min, max, colorWord, typeWord));
}

std::string BookRewardLabel::CountText(int min, int max, const std::string& colorWord,
                                       const std::string& typeWord) const {
    // An equal pair reads as one number, such as "3", and a real range as "2-4". The two patterns
    // number their parameters differently: the colour is {1} in the single one but {2} in the
    // range one, because the maximum takes a place.
    if (min == max)
        return _countKey ? _countKey.GetString(min, colorWord, typeWord)
                         : Format("{0} {1} {2}", min, colorWord, typeWord);
    return _countRangeKey ? _countRangeKey.GetString(min, max, colorWord, typeWord)
                          : Format("{0}-{1} {2} {3}", min, max, colorWord, typeWord);
}

const LocalizationKey& BookRewardLabel::ColorKey(ThoughtColor color) const {
    switch (color) {
    case ThoughtColor::Red: return _redKey;
    case ThoughtColor::Yellow: return _yellowKey;
    case ThoughtColor::Green: return _greenKey;
    case ThoughtColor::Blue: return _blueKey;
    }
    return _randomKey; // All colours, or a mix.
}

const LocalizationKey& BookRewardLabel::TypeKey(ThoughtType type) const {
    switch (type) {
    case ThoughtType::SuperIdea: return _superIdeaKey;
    case ThoughtType::Idea: return _ideaKey;
    case ThoughtType::Thought: break;
    }
    return _thoughtKey;
}

void BookTextRewardsGroup::Describe(Fields& fields) {
    fields("template", _template).Required();
    fields("root", _root).Required();
    fields("canvasGroup", _canvasGroup).Required();
}

void BookTextRewardsGroup::Setup(const BookSo& book) {
    _template->GetObject().SetActive(false);
    DestroyAll(_elements);
    int min = 0, max = 0;
    // std::ranges::minmax must not be given an empty range, so a book without counts shows 0. The
    // masses of the counts play no part: only the lowest and highest count matter, and they are
    // the same on each line.
    if (!book.ThoughtsCount().empty()) {
        const auto [low, high] = std::ranges::minmax(book.ThoughtsCount(), {}, &MassItem<int>::Item);
        min = low.Item;
        max = high.Item;
    }
    // The total covers every entry, including those past MaxLabels, so a shown chance stays true
    // to the whole book. Five entries of mass 1 give four lines of 20%.
    float total = 0;
    for (const MassItem<ThoughtGenerationConfig>& entry : book.RandomThoughts())
        total += entry.Mass;
    for (const MassItem<ThoughtGenerationConfig>& entry : book.RandomThoughts()) {
        if (int(_elements.size()) >= MaxLabels) break;
        const ThoughtGenerationConfig& config = entry.Item;
        const ThoughtColor color = config.RandomColor() ? ThoughtColor(AllColors) : config.Color();
        const Ref<BookRewardLabel> label = engine::Instantiate(_template, _root->GetObject());
        label->GetObject().SetActive(true);
        label->Setup(config.Rarity(), BookRewardChance(entry.Mass, total), color, config.Type(), min, max);
        _elements.push_back(label);
    }
}

void BookImageRewardsGroup::Describe(Fields& fields) {
    fields("template", _template).Required();
    fields("root", _root).Required();
    fields("thoughtIconProvider", _thoughtIconProvider).Required();
}

void BookImageRewardsGroup::Setup(const BookSo& book) {
    _template->GetObject().SetActive(false);
    DestroyAll(_elements);
    // The colour is passed apart from the config, since a random entry has its picture drawn once
    // for each colour.
    const auto add = [this](const ThoughtGenerationConfig& config, ThoughtColor color) {
        const Ref<Image> image = engine::Instantiate(_template, _root->GetObject());
        image->GetObject().SetActive(true);
        image->SetSprite(_thoughtIconProvider->GetIconForThought(config, color));
        _elements.push_back(image);
    };
    // There is no limit here as there is for the text. One red entry and one random entry give
    // five pictures: red, then blue, green, red and yellow, with repeats kept.
    for (const MassItem<ThoughtGenerationConfig>& entry : book.RandomThoughts()) {
        if (!entry.Item.RandomColor()) {
            add(entry.Item, entry.Item.Color());
            continue;
        }
        for (const ThoughtColor color : RandomColorOrder)
            add(entry.Item, color);
    }
}

} // namespace dravelund
