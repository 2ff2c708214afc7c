/*
 * Runs the screen for a hero's mind and the labels that show numbers taken from it or from a book.
 * Start publishes the screen's parts in the shared MindScreenContext, Setup binds one mind to that
 * context and to the panels, and OpenScreen then shows the slots. From there the buttons switch
 * between slots, merger and owned books, with IsInMergeMode recording whether the merger has to be
 * closed on the way out. A tutorial routine runs beside this until an inventory change completes
 * it. Setup must come before the merger is opened, because that path dereferences SelectedMind.
 */
#include "ui/menu/mind/mind_screen.h"

#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/book_data.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thoughts_generation_settings.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/books/book_usage_panel.h"
#include "ui/menu/books/owned_books_screen.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/mind/mind_slot_views.h"
#include "ui/menu/mind/thought_details_panel.h"
#include "ui/menu/mind/thought_drag.h"
#include "ui/menu/mind/thoughts_inventory_panel.h"
#include "ui/menu/mind/thoughts_merger_panel.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/run/effects/flash_image_transition.h"

#include <algorithm>

namespace dravelund {
namespace {

// Counting and scaling share the first 0.75 seconds and settling back to scale 1 takes 0.25, so a
// change is shown in one second.
constexpr float PowerCountSeconds = 0.75f;
constexpr float PowerSettleSeconds = 0.25f;
constexpr float GrowScale = 1.075f;
constexpr float ShrinkScale = 0.95f;
constexpr float TutorialPollSeconds = 1;

} // namespace

void HeroPowerLabel::Describe(Fields& fields) {
    fields("valueLabel", _valueLabel).Required();
}

void HeroPowerLabel::Inject(Container& services) {
    services.Inject(_mindService);
}

// Does nothing before the first Setup. It must run while _mind still points to the old mind,
// because the subscriptions are found through it.
void HeroPowerLabel::Unsubscribe() {
    if (!_mind) return;
    for (MindSlot& slot : _mind->Slots.Slots)
        slot.ChangedEvent.Unsubscribe(this);
    _mind->Ambitions.CurrentAmbitionChangedEvent.Unsubscribe(this);
}

// Minds are told apart by the address of their hero. A repeated call for the same hero keeps the
// subscriptions, which avoids doubling them, and only refreshes the value.
void HeroPowerLabel::Setup(HeroData& hero) {
    if (!_mind || &_mind->Hero != &hero) {
        Unsubscribe();
        _mind = &_mindService->GetHeroMind(hero);
        for (MindSlot& slot : _mind->Slots.Slots)
            slot.ChangedEvent.Subscribe(this, [this] { UpdateValue(); });
        _mind->Ambitions.CurrentAmbitionChangedEvent.Subscribe(this, [this] { UpdateValue(); });
    }
    UpdateValue();
}

// The first value is written at once, since there is nothing to count from. Later ones are
// animated, but only while the label is active in the hierarchy; otherwise the text jumps to the
// new number. An unchanged value returns early and leaves a running count alone.
void HeroPowerLabel::UpdateValue() {
    const int value = _mind->CalculateHeroPower();
    if (value == _oldValue && _didSetValue) return;
    // An animation cut short can leave the label at any scale between 0.95 and 1.075, so both
    // branches start again from 1.
    _valueLabel->GetTransform().SetLocalScale(1);
    if (_valueLabel->GetObject().ActiveInHierarchy() && _didSetValue) {
        _routine.Start(Animate(_oldValue, value));
    } else {
        _routine.Stop();
        _valueLabel->SetText(Format("{0}", value));
    }
    _oldValue = value;
    _didSetValue = true;
}

// Counts linearly, with fractions cut off, while the label swells for a rise or shrinks for a
// fall. From 100 to 140, the halfway point shows 120 at scale 1.0375; the second tween then brings
// the scale from 1.075 back to 1.
Routine HeroPowerLabel::Animate(int from, int to) {
    const float target = to >= from ? GrowScale : ShrinkScale;
    const Ref<Label> label = _valueLabel;
    co_await TweenExtensions::Progress(PowerCountSeconds, [label, from, to, target](float p) {
        label->SetText(Format("{0}", static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * p)));
        label->GetTransform().SetLocalScale(LerpUnclamped(1.0f, target, p));
    });
    co_await TweenExtensions::Progress(PowerSettleSeconds, [label, target](float p) {
        label->GetTransform().SetLocalScale(LerpUnclamped(target, 1.0f, p));
    });
}

void HeroMindExperienceGainLabel::Describe(Fields& fields) {
    fields("valueLabel", _valueLabel).Required();
}

void HeroMindExperienceGainLabel::Inject(Container& services) {
    services.Inject(_mindService);
}

void HeroMindExperienceGainLabel::Unsubscribe() {
    if (!_mind) return;
    for (MindSlot& slot : _mind->Slots.Slots)
        slot.ChangedEvent.Unsubscribe(this);
}

// The same hero needs no refresh here, because the slot subscriptions already keep the text
// current. For another hero the old slots are released before _mind is replaced.
void HeroMindExperienceGainLabel::Setup(HeroData& hero) {
    if (_mind && &_mind->Hero == &hero) return;
    Unsubscribe();
    _mind = &_mindService->GetHeroMind(hero);
    for (MindSlot& slot : _mind->Slots.Slots)
        slot.ChangedEvent.Subscribe(this, [this] { UpdateValue(); });
    UpdateValue();
}

// Each gain is cast before it is added, so a fraction is lost per thought and not once at the end:
// gains of 2.6 and 2.6 would show 4.
void HeroMindExperienceGainLabel::UpdateValue() const {
    int gain = 0;
    for (const ThoughtPtr& thought : _mind->Slots.GetActiveThoughts())
        gain += static_cast<int>(thought->ExperienceGain);
    _valueLabel->SetText(Format("{0}", gain));
}

void HeroPowerMinMaxLabel::Describe(Fields& fields) {
    fields("minMaxLabel", _minMaxLabel).Required();
    fields("settings", _settings).Required();
}

// Looks up one power for each thought the book can give, by type and rarity, and shows the
// smallest and the doubled largest. Powers of 10, 25 and 15 give a range of 10 to 50.
void HeroPowerMinMaxLabel::Setup(const BookSo& book) const {
    std::vector<int> powers;
    powers.reserve(book.RandomThoughts().size());
    for (const auto& entry : book.RandomThoughts())
        powers.push_back(_settings->ThoughtPower().GetValue(entry.Item.Type(), entry.Item.Rarity()));
    // A book without random thoughts gets an empty label; minmax must not be called on an empty
    // range.
    if (powers.empty()) return _minMaxLabel->SetText("");
    const auto [least, most] = std::ranges::minmax(powers);
    _minMaxLabel->SetText(LocalizationKey("menu.power_range").GetString(least, most * 2));
}

void MindScreen::Describe(Fields& fields) {
    BaseScreen::Describe(fields);
    fields("root", _root).Required();
    fields("thoughtDetailsPanel", _thoughtDetailsPanel).Required();
    fields("inventoryPanel", _inventoryPanel).Required();
    fields("mergerInventoryPanel", _mergerInventoryPanel).Required();
    // Not required, and handed to the context as it is, so whoever reads it there must expect
    // null.
    fields("bookUsagePanel", _bookUsagePanel);
    fields("mindSlotsPanel", _mindSlotsPanel).Required();
    fields("dragHandler", _dragHandler).Required();
    fields("thoughtsMergerPanel", _thoughtsMergerPanel).Required();
    fields("mindSlotsButton", _mindSlotsButton).Required();
    fields("ownedBooksButton", _ownedBooksButton).Required();
    fields("mergeRecipesPanel", _mergeRecipesPanel).Required();
    fields("imageTransition", _imageTransition).Required();
    fields("unlockSlotPanel", _unlockSlotPanel).Required();
    fields("thoughtMoveTutorialHand", _thoughtMoveTutorialHand).Required();
    fields("heroNameLabel", _heroNameLabel).Required();
    fields("powerLabel", _powerLabel).Required();
    fields("mindExperienceGainLabel", _mindExperienceGainLabel).Required();
    fields("libraryButtonMask", _libraryButtonMask);
    fields("mindSlotsGroup", _mindSlotsGroup).Required();
    fields("thoughtsMergeGroup", _thoughtsMergeGroup).Required();
    // Optional: each use in this class tests it first, and without it the library button only
    // hides the other two groups.
    fields("ownedBooksScreen", _ownedBooksScreen);
    fields.Operation("Close", [this] { CloseScreen(); });
}

void MindScreen::Inject(Container& services) {
    services.Inject(_mindService, _context, _storage, _mainMenuContext, _shopViewModel, _masks);
}

void MindScreen::Start() {
    BaseScreen::Start();
    MindScreenContext& context = *_context;
    context.MindScreen = this;
    context.ThoughtDetailsPanel = _thoughtDetailsPanel;
    context.BookUsagePanel = _bookUsagePanel;
    context.ThoughtDragHandler = _dragHandler;
    context.MergeRecipesPanel = _mergeRecipesPanel;
    context.UnlockSlotPanel = _unlockSlotPanel;
    _mindSlotsButton->OnClick.Subscribe(this, [this] { OpenMindSlotsPanel(); });
    _ownedBooksButton->OnClick.Subscribe(this, [this] { OpenOwnedBooksPanel(); });
    if (_ownedBooksScreen) {
        _ownedBooksScreen->BackClickedEvent.Subscribe(this, [this] { OpenMindSlotsPanel(); });
        _ownedBooksScreen->MergeThoughtsButtonClickedEvent.Subscribe(this, [this] { OpenThoughtsMergerPanel(); });
        _ownedBooksScreen->OpenBookShopButtonClickedEvent.Subscribe(
            this, [this] { _shopViewModel->ShowLibraryAndHideOnBack(); });
    }
    // Written only when there is a mask, so that a screen without one does not overwrite the
    // registry's entry with null.
    if (_libraryButtonMask) _masks->LibraryButtonMask = _libraryButtonMask;
}

// Points everything on the screen at one hero's mind. It neither opens the screen nor changes the
// visible panel, and the merger is bound later, in OpenThoughtsMergerPanel.
void MindScreen::Setup(HeroData& hero) {
    HeroMind& mind = _mindService->GetHeroMind(hero);
    _context->SelectedMind = &mind;
    // The inventory is a member of the mind, so the reference carries the mind's lifetime and not
    // one of its own.
    _inventoryPanel->Setup(Ref<ThoughtsInventory>(&mind.Inventory, mind.GetLifetime()));
    _mindSlotsPanel->Setup(mind);
    _heroNameLabel->SetText(hero.NameKey().GetString());
    _powerLabel->Setup(hero);
    _mindExperienceGainLabel->Setup(hero);
}

// Each opening begins on the slots, whichever panel was showing when the screen was closed.
void MindScreen::OpenScreen() {
    BaseScreen::OpenScreen();
    _root->SetActive(true);
    OpenMindSlotsPanel();
    StartThoughtMoveTutorial();
}

void MindScreen::CloseScreen() {
    BaseScreen::CloseScreen();
    LeaveMergeMode();
    EndThoughtMoveTutorial();
    _root->SetActive(false);
}

// Repeats the clean-up of CloseScreen, so that neither way of closing leaves the merger open or
// the tutorial running.
void MindScreen::CloseInstantly() {
    BaseScreen::CloseInstantly();
    LeaveMergeMode();
    EndThoughtMoveTutorial();
    _root->SetActive(false);
}

// ClosePanel is called only if the merger was opened, which makes this harmless to call on every
// change of panel. The flag is cleared after the panel has closed, so code run by ClosePanel still
// sees merge mode.
void MindScreen::LeaveMergeMode() const {
    if (_context->IsInMergeMode) _thoughtsMergerPanel->ClosePanel();
    _context->IsInMergeMode = false;
}

void MindScreen::OpenMindSlotsPanel() {
    _imageTransition->StartTransition();
    LeaveMergeMode();
    _mindSlotsGroup->SetActive(true);
    _thoughtsMergeGroup->SetActive(false);
    if (_ownedBooksScreen) _ownedBooksScreen->Close();
}

// Binds the merger's own inventory, which is separate from the one beside the slots. Both panels
// are set up and the group is made active before OpenPanel runs.
void MindScreen::OpenThoughtsMergerPanel() {
    // Stops only the hand. If ThoughtMoveTutorial has already subscribed, a later inventory change
    // can still complete the tutorial.
    _thoughtMoveTutorialHand->StopTutorial();
    HeroMind& mind = *_context->SelectedMind;
    _mergerInventoryPanel->Setup(Ref<ThoughtsInventory>(&mind.ThoughtsMerger.Inventory, mind.GetLifetime()));
    _thoughtsMergerPanel->Setup(mind.ThoughtsMerger);
    _imageTransition->StartTransition();
    _context->IsInMergeMode = true;
    _mindSlotsGroup->SetActive(false);
    _thoughtsMergeGroup->SetActive(true);
    if (_ownedBooksScreen) _ownedBooksScreen->Close();
    _thoughtsMergerPanel->OpenPanel();
}

void MindScreen::OpenOwnedBooksPanel() {
    _thoughtMoveTutorialHand->StopTutorial();
    // The library is reached from the merger too; its recipes hint must not hold the menu's lock from out of sight.
    LeaveMergeMode();
    _mindSlotsGroup->SetActive(false);
    _thoughtsMergeGroup->SetActive(false);
    if (_ownedBooksScreen) _ownedBooksScreen->Open();
}

// Ends an earlier run first, so reopening the screen does not leave two routines or two
// subscriptions. Once the stored flag is set, no new run begins.
void MindScreen::StartThoughtMoveTutorial() {
    EndThoughtMoveTutorial();
    if (_storage->User().Data().TutorialProgressionData.DidAssignThought) return;
    _tutorial = StartRoutine(ThoughtMoveTutorial());
}

// Covers each stage the tutorial can be in: still polling, hand showing, or waiting for a change.
void MindScreen::EndThoughtMoveTutorial() {
    _tutorial.Stop();
    _thoughtMoveTutorialHand->StopTutorial();
    _inventoryPanel->ChangedEvent.Unsubscribe(this);
}

// Waits in two stages, first for a mind with at least one thought to move, then for the overlay
// lock to be free. Each condition is tested at once and then every second, so the hand can appear
// up to about a second late.
Routine MindScreen::ThoughtMoveTutorial() {
    while (!_context->SelectedMind || _context->SelectedMind->Inventory.Thoughts().empty())
        co_await WaitForSeconds(TutorialPollSeconds);
    while (_mainMenuContext->OverlayNotificationLock().Value())
        co_await WaitForSeconds(TutorialPollSeconds);
    _thoughtMoveTutorialHand->StartTutorial();
    // Subscribed only now, so changes made while the routine was waiting do not count as the
    // player's move. The first change afterwards ends the tutorial and saves the flag that keeps
    // it from starting again.
    _inventoryPanel->ChangedEvent.Subscribe(this, [this] {
        EndThoughtMoveTutorial();
        _storage->User().Data().TutorialProgressionData.DidAssignThought = true;
        _storage->SaveAll();
    });
}

} // namespace dravelund
