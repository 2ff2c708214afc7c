/*
 * Shows how many copies of each book kind the player owns and leads from a shelf slot to the
 * reading panel. The screen counts the owned books and hands each slot its number; the slot lights
 * or dims itself and, on a tap, looks up an actual copy to open for the selected mind. Added and
 * removed books trigger a new count through the books service's events. When the reading panel
 * closes, the screen passes that on as a back click. The developer classes at the end list the
 * registry's books and add copies directly.
 */
#include "ui/menu/books/owned_books_screen.h"

#include "core/utils/instantiator.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "shell/storage/i_storage_service.h"
#include "ui/menu/books/book_usage_panel.h"
#include "ui/menu/mind/mind_screen_context.h"

#include <algorithm>

namespace dravelund {

void OwnedBookCounter::Describe(Fields& fields) {
    fields("counterPanelImage", _counterPanelImage).Required();
    fields("panelActiveSprite", _panelActiveSprite);
    fields("panelInactiveSprite", _panelInactiveSprite);
    fields("counterLabel", _counterLabel).Required();
    fields("labelActiveColor", _labelActiveColor);
    fields("labelInactiveColor", _labelInactiveColor);
}

void OwnedBookCounter::Setup(int count) const {
    // Zero copies still show as a number, only with the inactive sprite and colour.
    const bool active = count >= 1;
    _counterPanelImage->SetSprite(active ? _panelActiveSprite : _panelInactiveSprite);
    _counterLabel->SetColor(active ? _labelActiveColor : _labelInactiveColor);
    _counterLabel->SetText(ToText(count));
}

void OwnedBookSlot::Describe(Fields& fields) {
    fields("book", _book).Required();
    fields("button", _button).Required();
    fields("bookImage", _bookImage).Required();
    fields("emptyColor", _emptyColor);
    fields("counter", _counter).Required();
}

void OwnedBookSlot::Inject(Container& services) {
    services.Inject(_context, _books);
}

void OwnedBookSlot::Awake() {
    _button->OnClick.Subscribe(this, [this] { Open(); });
}

void OwnedBookSlot::Setup(const BookSo& book, int count) {
    _booksCount = count;
    _bookImage->SetSprite(book.Sprite());
    _bookImage->SetColor(count > 0 ? Color::White : _emptyColor);
    _counter->Setup(count);
}

void OwnedBookSlot::Open() const {
    // A tap does nothing without a copy, a reading panel or a selected mind. The panel and the
    // mind live in the shared context and may not be set yet.
    if (_booksCount < 1 || !_context->BookUsagePanel || !_context->SelectedMind) return;
    const std::vector<dravelund::Book>& owned = _books->GetOwnedBooks();
    const auto book = std::ranges::find_if(owned, [this](const dravelund::Book& copy) { return copy.Data == _book; });
    // The count dates from the last Setup, so the search may still find nothing. The panel takes
    // the book by value, so its copy stays valid when the owned list changes.
    if (book != owned.end()) _context->BookUsagePanel->Open(*_context->SelectedMind, *book);
}

void OwnedBooksScreen::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("backButton", _backButton).Required();
    fields("mergeThoughtsButton", _mergeThoughtsButton).Required();
    fields("openBookShopButton", _openBookShopButton).Required();
    fields("slots", _slots).Required();
    fields("tutorialBookSlot", _tutorialBookSlot);
    fields("tutorialBookCounter", _tutorialBookCounter);
}

void OwnedBooksScreen::Inject(Container& services) {
    services.Inject(_books, _context);
}

void OwnedBooksScreen::Start() {
    _backButton->OnClick.Subscribe(this, [this] { BackClickedEvent.Raise(); });
    _mergeThoughtsButton->OnClick.Subscribe(this, [this] { MergeThoughtsButtonClickedEvent.Raise(); });
    _openBookShopButton->OnClick.Subscribe(this, [this] { OpenBookShopButtonClickedEvent.Raise(); });
    // These stay subscribed while the screen is closed, so the slots follow the owned books even
    // when its root is hidden.
    _books->BookAddedEvent.Subscribe(this, [this] { Refresh(); });
    _books->BookRemovedEvent.Subscribe(this, [this] { Refresh(); });
}

void OwnedBooksScreen::OnDestroy() {
    // The service and the reading panel are shared and may live longer than this screen, so their
    // handlers, which capture it, are removed here. Either reference may be unset.
    if (_books) {
        _books->BookAddedEvent.Unsubscribe(this);
        _books->BookRemovedEvent.Unsubscribe(this);
    }
    if (_context && _context->BookUsagePanel) _context->BookUsagePanel->AnimationEndedEvent.Unsubscribe(this);
}

void OwnedBooksScreen::Open() {
    // The mind screen names the reading panel on its first frame, which may come after this screen's.
    if (const Ref<BookUsagePanel> panel = _context->BookUsagePanel) {
        // Open may run many times. Dropping the earlier handler first keeps a single one, so one
        // closing of the panel raises one back click.
        panel->AnimationEndedEvent.Unsubscribe(this);
        panel->AnimationEndedEvent.Subscribe(this, [this] { BackClickedEvent.Raise(); });
    }
    _root->SetActive(true);
    Refresh();
}

void OwnedBooksScreen::Refresh() const {
    // The list is fetched once for the whole shelf, and each slot then counts its own kind in it.
    const std::vector<Book> owned = _books->GetOwnedBooks();
    for (const Ref<OwnedBookSlot>& slot : _slots) {
        const BookSo& kind = slot->Book();
        // Kinds are compared by the address of their data asset, not by name. With owned books A,
        // B and A, the slot for A gets 2 and the slot for B gets 1.
        const int count =
            int(std::ranges::count_if(owned, [&kind](const Book& book) { return book.Data.Get() == &kind; }));
        slot->Setup(kind, count);
        // Other slots without copies stay on the shelf, dimmed, but the tutorial's slot is hidden
        // together with its separate counter. Both are optional: an unset tutorial slot matches
        // none of the shelf's slots.
        if (count == 0 && slot == _tutorialBookSlot) {
            slot->GetObject().SetActive(false);
            if (_tutorialBookCounter) _tutorialBookCounter->SetActive(false);
        }
    }
}

void DevBookBuyButton::Describe(Fields& fields) {
    fields("icon", _icon).Required();
    fields("nameLabel", _nameLabel).Required();
    fields("button", _button).Required();
}

void DevBookBuyButton::Inject(Container& services) {
    services.Inject(_books, _storage);
}

void DevBookBuyButton::Awake() {
    _button->OnClick.Subscribe(this, [this] {
        // Setup supplies the book after the click handler is in place, so a click before that is
        // ignored.
        if (!_book) return;
        _books->AddBook(*_book);
        // Saved after the book is added, so that the new copy is part of what is written.
        _storage->SaveAll();
    });
}

void DevBookBuyButton::Setup(BookSo& book) {
    _book = book;
    _icon->SetSprite(book.Sprite());
    _nameLabel->SetText(book.BookName());
}

void DevBookBuyListingPanel::Describe(Fields& fields) {
    fields("template", _template).Required();
    fields("elementsRoot", _elementsRoot).Required();
}

void DevBookBuyListingPanel::Inject(Container& services) {
    services.Inject(_registry, _instantiator);
}

void DevBookBuyListingPanel::Setup() {
    // The template itself stays hidden, so each copy has to be switched on below.
    _template->GetObject().SetActive(false);
    // Makes one button for each registry entry, in registry order. Earlier buttons are not
    // cleared, so Setup is meant to be called once for each panel.
    for (const AssetRef<BookSo>& book : _registry->Books) {
        const Ref<DevBookBuyButton> button = _instantiator->Instantiate(_template, _elementsRoot.Get());
        button->GetObject().SetActive(true);
        button->Setup(*book);
    }
}

} // namespace dravelund
