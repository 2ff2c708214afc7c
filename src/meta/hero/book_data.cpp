#include "meta/hero/book_data.h"

#include "core/utils/sampling.h"
#include "engine/render/sprite.h"

#include <numeric>

namespace dravelund {
namespace {

template <class T>
const T& Wrapped(const std::vector<T>& list, int idx) {
    return list[static_cast<unsigned>(idx) % sampling::CountNotEmpty(list)];
}

} // namespace

void BookSo::Describe(Fields& fields) {
    fields("id", Id).Unique("books");
    fields("icon", Icon).Required();
    fields("name", BookName);
    fields("nameKey", NameKey);
    fields("randomThoughts", RandomThoughts).NotEmpty();
    fields("thoughtsCount", ThoughtsCount).NotEmpty();
}

void BooksRegistry::Describe(Fields& fields) {
    fields("books", Books).NotEmpty();
}

AssetRef<BookSo> BooksRegistry::TryGetBookById(const std::string& id) const {
    for (const auto book : Books)
        if (book->Id == id) return book;
    return nullptr;
}

void BookNarrative::Describe(Fields& fields) {
    fields("title", Title).Required();
    fields("author", Author).Required();
    fields("quotes", Quotes).NotEmpty();
}

int BookNarrative::GetRandomNarrativeIdx(const std::vector<int>& preferablyWithout) const {
    std::vector<int> all(Quotes.size());
    std::iota(all.begin(), all.end(), 0);
    std::vector<int> unseen = all;
    std::erase_if(unseen, [&](int idx) { return std::ranges::count(preferablyWithout, idx); });
    return SampleOne(unseen.empty() ? all : unseen);
}

const LocalizationKey& BookNarrative::GetNarrativeByIdx(int idx) const {
    return Wrapped(Quotes, idx);
}

void BookNarrativeProvider::Describe(Fields& fields) {
    fields("books", _books).NotEmpty();
}

int BookNarrativeProvider::GetRandomBookIdx() const {
    return Random::Range(0, sampling::CountNotEmpty(_books));
}
const BookNarrative& BookNarrativeProvider::GetBookByIdx(int idx) const {
    return Wrapped(_books, idx);
}

} // namespace dravelund
