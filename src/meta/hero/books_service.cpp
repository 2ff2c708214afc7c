/*
 * Keeps the player's books twice, as records in the save and as Book values in memory, and changes
 * both together. Records hold ids and indices only, so the texts are looked up again on each
 * restore. Using a book removes it from both lists, saves, turns it into thoughts in the hero's
 * inventory, saves again and then raises the event. A replaced save rebuilds the memory list
 * without raising any event.
 */
#include "meta/hero/books_service.h"

#include "meta/hero/book_data.h"
#include "meta/hero/mind_modifiers.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought_generator.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/mind_storage_provider.h"

namespace dravelund {

BooksService::BooksService(const IThoughtGenerator& generator, IStorageService& storage, const BooksRegistry& registry,
                           const IMindService& minds, const BookNarrativeProvider& narratives)
    : _thoughtGenerator(generator),
      _storage(storage),
      _registry(registry),
      _mindService(minds),
      _bookNarrativeProvider(narratives) {
    RestoreBooks();
    storage.SaveReplacedEvent().Subscribe(this, &BooksService::RestoreBooks);
}

void BooksService::AddBook(BookSo& bookSo) {
    const int narrativeIdx = _bookNarrativeProvider.GetRandomBookIdx();
    // HandOutQuote also marks the quote as used in the save, so it runs once for each book gained
    // and not on restore.
    const BookStorageData record{Random::Guid(), bookSo.Id(), narrativeIdx, HandOutQuote(narrativeIdx)};
    _storage.MindStorageProvider().GetMindData().Books.push_back(record);
    // A copy, so that a subscriber that adds or uses books cannot leave the event with a dangling
    // reference into _books.
    const Book book = _books.emplace_back(MakeBook(record, bookSo));
    BookAddedEvent.Raise(book);
}

// The book comes by value because a caller may pass an element of GetOwnedBooks(), which the erase
// below would overwrite or destroy.
std::vector<ThoughtPtr> BooksService::UseBook(Book book, HeroMind& mind) {
    if (!std::erase(_books, book)) Log::Error("Book {0} does not exists in the list", book.Data->Id());
    std::erase_if(_storage.MindStorageProvider().GetMindData().Books,
                  [&](const BookStorageData& record) { return record.BookInstanceId == book.InstanceId; });
    _storage.SaveAll();
    Log::Info("Book {0} was used", book.Data->Id());

    // The modifier adds one thought to the rolled count: a roll of 2 gives 3.
    const int extra = _mindService.FindModifier<PolymathMindModifier>(mind.Hero) ? 1 : 0;
    std::vector<ThoughtPtr> thoughts;
    for (int left = GetRandom(book.Data->ThoughtsCount()) + extra; left > 0; --left)
        mind.Inventory.AddThought(
            thoughts.emplace_back(_thoughtGenerator.GenerateNewThought(GetRandom(book.Data->RandomThoughts()), mind)));
    _storage.SaveAll();
    BookRemovedEvent.Raise(book);
    return thoughts;
}

// A book of an unknown kind stays in the save.
void BooksService::RestoreBooks() {
    _books.clear();
    for (const BookStorageData& record : _storage.MindStorageProvider().GetMindData().Books) {
        if (const auto bookSo = _registry.TryGetBookById(record.BookDataId))
            _books.push_back(MakeBook(record, *bookSo));
        else
            Log::Error("Could not find book {0} in books registry", record.BookDataId);
    }
}

Book BooksService::MakeBook(const BookStorageData& record, BookSo& bookSo) const {
    const BookNarrative& narrative = _bookNarrativeProvider.GetBookByIdx(record.BookNarrativeIdx);
    return {record.BookInstanceId,
            bookSo,
            narrative.Author(),
            narrative.Title(),
            narrative.GetNarrativeByIdx(record.BookNarrativeQuoteIdx),
            record.BookNarrativeIdx,
            record.BookNarrativeQuoteIdx};
}

// No quote of a title comes twice before all have come once.
int BooksService::HandOutQuote(int narrativeIdx) {
    auto& titles = _storage.MindStorageProvider().GetMindData().OwnedBooks;
    const auto known = std::ranges::find(titles, narrativeIdx, &OwnedBookData::BookIdx);
    std::vector<int>& used = (known != titles.end() ? *known : titles.emplace_back(narrativeIdx)).BookNarrativeIndices;
    const int quoteIdx = _bookNarrativeProvider.GetBookByIdx(narrativeIdx).GetRandomNarrativeIdx(used);
    // Once a title's quotes are used up, the pick repeats one. With 0, 1 and 2 listed, another 1
    // leaves the list as it is.
    if (!std::ranges::count(used, quoteIdx)) used.push_back(quoteIdx);
    return quoteIdx;
}

} // namespace dravelund
