#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/records/thought_kinds.h"

namespace dravelund {

class BookSo;
class ThoughtIconProvider;

// One line of what a book may yield: the rarity, the chance, and how many thoughts of which colour and grade. The
// count's pattern may come from the texts, so that a language can put the colour after the grade; without one it is
// the count, the colour word and the grade word, in that order.
class BookRewardLabel : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(ThoughtRarity rarity, int chance, ThoughtColor color, ThoughtType type, int min, int max) const;

private:
    const LocalizationKey& ColorKey(ThoughtColor color) const;
    const LocalizationKey& TypeKey(ThoughtType type) const;
    std::string CountText(int min, int max, const std::string& colorWord, const std::string& typeWord) const;

    Ref<Image> _rarityIcon;
    Ref<Label> _chanceLabel, _countLabel;
    LocalizationKey _thoughtKey, _ideaKey, _superIdeaKey, _redKey, _greenKey, _blueKey, _yellowKey, _randomKey;
    LocalizationKey _countKey, _countRangeKey;
    AssetRef<ThoughtIconProvider> _thoughtIconProvider;
};

// A book's possible thoughts as text, at most four lines. Shared with the shop's book details.
class BookTextRewardsGroup : public Component {
public:
    static constexpr int MaxLabels = 4;

    void Describe(Fields& fields) override;

    void Setup(const BookSo& book);
    Ref<engine::CanvasGroup> CanvasGroup() const { return _canvasGroup; }
    const std::vector<Ref<BookRewardLabel>>& Elements() const { return _elements; }

private:
    Ref<BookRewardLabel> _template;
    Ref<RectTransform> _root;
    Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<Ref<BookRewardLabel>> _elements;
};

// A book's possible thoughts as pictures: one for each colour that an entry may take.
class BookImageRewardsGroup : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const BookSo& book);
    const std::vector<Ref<Image>>& Elements() const { return _elements; }

private:
    Ref<Image> _template;
    Ref<RectTransform> _root;
    AssetRef<ThoughtIconProvider> _thoughtIconProvider;
    std::vector<Ref<Image>> _elements;
};

// Whole percent, truncated. Weights that add up to nothing give no chance at all.
int BookRewardChance(float weight, float total);

} // namespace dravelund
