#pragma once

#include "engine/base/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace dravelund {

class BookSo;
class BooksRegistry;
class IBooksService;
class IInstantiator;
class IStorageService;
struct MindScreenContext;

// How many copies of a kind the player holds, lit from one up.
class OwnedBookCounter : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(int count) const;

private:
    Ref<Image> _counterPanelImage;
    AssetRef<Sprite> _panelActiveSprite, _panelInactiveSprite;
    Ref<Label> _counterLabel;
    Color _labelActiveColor = Color::White, _labelInactiveColor{0.6f, 0.56f, 0.68f, 1};
};

// One place on the shelf, for one kind of book. A tap opens the first copy of that kind for the selected mind.
class OwnedBookSlot : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(const BookSo& book, int count);
    const BookSo& Book() const { return *_book; }
    int Count() const { return _booksCount; }

private:
    void Awake() override;
    void Open() const;

    AssetRef<BookSo> _book;
    Ref<Button> _button;
    Ref<Image> _bookImage;
    Color _emptyColor{0.3f, 0.27f, 0.35f, 1};
    Ref<OwnedBookCounter> _counter;
    int _booksCount = 0;
    Ref<MindScreenContext> _context;
    Ref<IBooksService> _books;
};

// The mind screen's library: a fixed shelf of book kinds with the copies that the player owns.
class OwnedBooksScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Open();
    void Close() const { _root->SetActive(false); }
    void Refresh() const;

    Event<> BackClickedEvent, MergeThoughtsButtonClickedEvent, OpenBookShopButtonClickedEvent;

private:
    void Start() override;
    void OnDestroy() override;

    Ref<GameObject> _root;
    Ref<Button> _backButton, _mergeThoughtsButton, _openBookShopButton;
    std::vector<Ref<OwnedBookSlot>> _slots;
    Ref<OwnedBookSlot> _tutorialBookSlot;
    Ref<GameObject> _tutorialBookCounter;
    Ref<IBooksService> _books;
    Ref<MindScreenContext> _context;
};

// For developers: a button for every book of the registry, each of which adds a copy for nothing.
class DevBookBuyButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(BookSo& book);

private:
    void Awake() override;

    Ref<Image> _icon;
    Ref<Label> _nameLabel;
    Ref<Button> _button;
    AssetRef<BookSo> _book;
    Ref<IBooksService> _books;
    Ref<IStorageService> _storage;
};

class DevBookBuyListingPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup();

private:
    void Start() override { GetObject().SetActive(false); }

    Ref<DevBookBuyButton> _template;
    Ref<RectTransform> _elementsRoot;
    Ref<BooksRegistry> _registry;
    Ref<IInstantiator> _instantiator;
};

} // namespace dravelund
