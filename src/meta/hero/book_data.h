#pragma once

#include "core/utils/mass_item.h"
#include "gameplay/combat/drops/run_book.h"
#include "meta/hero/thought_generation_config.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

namespace engine {
class Sprite;
}

// A kind of book: which thoughts reading one gives, and how many.
class BookSo : public RunBook {
public:
    void Describe(Fields& fields) override;

    const std::string& Id() const { return _id; } // The save knows it by this.
    const AssetRef<engine::Sprite>& Sprite() const { return _icon; }
    // The asset's own name is Name(), so the book's is named apart.
    const std::string& BookName() const { return _name; }
    // The name that the player reads, in the shop and when a book is given; without one, the name above.
    LocalizationKey NameKey;
    const std::vector<MassItem<ThoughtGenerationConfig>>& RandomThoughts() const { return _randomThoughts; }
    const std::vector<MassItem<int>>& ThoughtsCount() const { return _thoughtsCount; }

    // Starting points for whoever authors a book: each replaces both weighted lists.
    void SetColorBookConfiguration(ThoughtColor color);
    void SetBookConfiguration1();
    void SetBookConfiguration2();
    void SetBookConfiguration3();

private:
    std::string _id;
    AssetRef<engine::Sprite> _icon;
    std::string _name;
    std::vector<MassItem<ThoughtGenerationConfig>> _randomThoughts;
    std::vector<MassItem<int>> _thoughtsCount;
};

class BooksRegistry : public Asset {
public:
    void Describe(Fields& fields) override;
    AssetRef<BookSo> TryGetBookById(const std::string& id) const;

    std::vector<AssetRef<BookSo>> Books;
};

// A title, which a copy of any kind may bear.
class BookNarrative {
public:
    void Describe(Fields& fields);

    int GetRandomNarrativeIdx(const std::vector<int>& preferablyWithout) const;
    // Any index will do.
    const LocalizationKey& GetNarrativeByIdx(int idx) const;

    const LocalizationKey& Title() const { return _title; }
    const LocalizationKey& Author() const { return _author; }

private:
    LocalizationKey _title;
    LocalizationKey _author;
    std::vector<LocalizationKey> _narrative; // The quotes.
};

class BookNarrativeProvider : public Asset {
public:
    void Describe(Fields& fields) override;

    int GetRandomBookIdx() const;
    // Any index will do.
    const BookNarrative& GetBookByIdx(int idx) const;

private:
    std::vector<BookNarrative> _books;
};

} // namespace dravelund
