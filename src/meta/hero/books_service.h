#pragma once

#include "meta/hero/thought.h"

namespace dravelund {

class BookNarrativeProvider;
class BookSo;
class BooksRegistry;
class HeroMind;
class IMindService;
class IStorageService;
class IThoughtGenerator;
struct BookStorageData;

// One copy that the player holds.
struct Book {
    bool operator==(const Book& other) const { return InstanceId == other.InstanceId; }

    std::string InstanceId;
    AssetRef<BookSo> Data;
    LocalizationKey AuthorKey;
    LocalizationKey TitleKey;
    LocalizationKey NarrativeKey; // Its quote.
    int BookNarrativeIdx = 0;
    int BookNarrativeQuoteIdx = 0;
};

// The books that all heroes share, and reading them into thoughts.
class IBooksService {
public:
    virtual ~IBooksService() = default;

    // In the order they were gained.
    virtual const std::vector<Book>& GetOwnedBooks() const = 0;
    // The caller saves.
    virtual void AddBook(BookSo& bookSo) = 0;
    // Uses it up, saves, and returns the new thoughts. A book that is not owned is logged, and read all the same.
    virtual std::vector<ThoughtPtr> UseBook(Book book, HeroMind& mind) = 0;

    Event<const Book&> BookAddedEvent;
    Event<const Book&> BookRemovedEvent;
};

class BooksService : public IBooksService, public Owner {
public:
    BooksService(const IThoughtGenerator& generator, IStorageService& storage, const BooksRegistry& registry,
                 const IMindService& minds, const BookNarrativeProvider& narratives);

    const std::vector<Book>& GetOwnedBooks() const override { return _books; }
    void AddBook(BookSo& bookSo) override;
    std::vector<ThoughtPtr> UseBook(Book book, HeroMind& mind) override;

private:
    void RestoreBooks();
    Book MakeBook(const BookStorageData& record, BookSo& bookSo) const;
    int HandOutQuote(int narrativeIdx);

    const IThoughtGenerator& _thoughtGenerator;
    IStorageService& _storage;
    const BooksRegistry& _registry;
    const IMindService& _mindService;
    const BookNarrativeProvider& _bookNarrativeProvider;
    std::vector<Book> _books;
};

} // namespace dravelund
