/*
 * Declares the screen for one hero's mind and three number labels, two of which follow a live mind
 * while the third is worked out once per call from a book. The live labels subscribe in Setup and
 * unsubscribe in OnDestroy, so the events of a mind do not reach a destroyed label. The screen
 * combines parts named in Describe with services from Inject, and its three panel methods are
 * alternatives that replace one another on view.
 */
#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/widgets/base_screen.h"

namespace dravelund {

class BookSo;
class BookUsagePanel;
class FlashImageTransition;
class HeroData;
class HeroMind;
class IMindService;
class IStorageService;
class MainMenuContext;
class MaskedAreaView;
class MindSlotsPanel;
class MindThoughtDragHandler;
class OwnedBooksScreen;
class PopupPanelView;
class ShopViewModel;
class ThoughtDetailsPanel;
class ThoughtMoveTutorialHand;
class ThoughtsGenerationSettings;
class ThoughtsInventoryPanel;
class ThoughtsMergerPanel;
class UnlockMindSlotPanel;
struct MainMenuMasksContext;
struct MindScreenContext;

// The hero's power, counting to each new value.
class HeroPowerLabel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Needs the injected mind service. It may be called again with the same or another hero.
    void Setup(HeroData& hero);

private:
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();
    void UpdateValue();
    Routine Animate(int from, int to);

    Ref<Label> _valueLabel;
    Ref<IMindService> _mindService;
    // The mind whose events are subscribed to; it changes only together with the subscriptions.
    Ref<HeroMind> _mind;
    ExCoroutine _routine{this};
    // The value last asked for, not the one on view: while a count is running the text lags behind
    // it.
    int _oldValue = 0;
    // Tells a first value of 0 from the initial 0 of _oldValue, which would otherwise be taken as
    // unchanged and leave the label unwritten.
    bool _didSetValue = false;
};

// The ambition experience that the slotted thoughts bring from a run.
class HeroMindExperienceGainLabel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(HeroData& hero);

private:
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();
    void UpdateValue() const;

    Ref<Label> _valueLabel;
    Ref<IMindService> _mindService;
    Ref<HeroMind> _mind;
};

// The power that a book's thoughts may have: the least, and twice the most.
class HeroPowerMinMaxLabel : public Component {
public:
    void Describe(Fields& fields) override;
    // Keeps no link to the book, so a new call is needed to show another one.
    void Setup(const BookSo& book) const;

private:
    Ref<Label> _minMaxLabel;
    AssetRef<ThoughtsGenerationSettings> _settings;
};

// One hero's mind: its slots and inventory, the merger, and the library of books.
class MindScreen : public BaseScreen {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Call before OpenScreen, whose panels and tutorial work on the mind selected here.
    void Setup(HeroData& hero);
    void OpenScreen() override;
    void CloseScreen() override;
    void CloseInstantly() override;

    void OpenMindSlotsPanel();
    void OpenThoughtsMergerPanel();
    void OpenOwnedBooksPanel();

private:
    void Start() override;
    void StartThoughtMoveTutorial();
    Routine ThoughtMoveTutorial();
    void EndThoughtMoveTutorial();
    void LeaveMergeMode() const;

    Ref<GameObject> _root;
    Ref<ThoughtDetailsPanel> _thoughtDetailsPanel;
    // The first lists the mind's own thoughts, the second those of its merger. Only the first is
    // watched by the tutorial.
    Ref<ThoughtsInventoryPanel> _inventoryPanel, _mergerInventoryPanel;
    Ref<BookUsagePanel> _bookUsagePanel;
    Ref<MindSlotsPanel> _mindSlotsPanel;
    Ref<MindThoughtDragHandler> _dragHandler;
    Ref<ThoughtsMergerPanel> _thoughtsMergerPanel;
    Ref<Button> _mindSlotsButton, _ownedBooksButton;
    Ref<PopupPanelView> _mergeRecipesPanel;
    Ref<FlashImageTransition> _imageTransition;
    Ref<UnlockMindSlotPanel> _unlockSlotPanel;
    Ref<ThoughtMoveTutorialHand> _thoughtMoveTutorialHand;
    Ref<Label> _heroNameLabel;
    Ref<HeroPowerLabel> _powerLabel;
    Ref<HeroMindExperienceGainLabel> _mindExperienceGainLabel;
    // May be null; it is then not entered among the menu's masks.
    Ref<MaskedAreaView> _libraryButtonMask;
    Ref<GameObject> _mindSlotsGroup, _thoughtsMergeGroup;
    Ref<OwnedBooksScreen> _ownedBooksScreen;

    Ref<IMindService> _mindService;
    // Shared with the slot views and other parts of the screen, which read the selected mind and
    // the merge flag from it.
    Ref<MindScreenContext> _context;
    Ref<IStorageService> _storage;
    Ref<MainMenuContext> _mainMenuContext;
    Ref<ShopViewModel> _shopViewModel;
    Ref<MainMenuMasksContext> _masks;
    // Handle of the polling routine, kept so that closing the screen can stop it while it still
    // waits.
    RoutineHandle _tutorial;
};

} // namespace dravelund
