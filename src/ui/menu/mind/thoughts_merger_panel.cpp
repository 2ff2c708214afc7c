/*
 * Drives merge mode: thoughts laid in slots are matched to a recipe, and the price, preview and
 * button state follow from it. Setup gives the panel its merger and must come before OpenPanel,
 * which resets that merger for the selected mind and binds the slot views to its slots. From then
 * on two paths run side by side: a slot's own event redraws its view and lights its branch of the
 * preview, while the merger's SlotsChangedEvent refreshes the recipe. The preview tap and the
 * recipes hint share one tutorial mark in the user's storage.
 */
#include "ui/menu/mind/thoughts_merger_panel.h"

#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "kit/audio/audio_manager.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/thought_generator.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/mind/thought_drag.h"

namespace dravelund {
namespace {

constexpr float HintDelaySeconds = 2;
constexpr float LockPollSeconds = 1;

// Gives a reference into the stored user data, so an assignment through it changes the data at
// once but reaches the disk only with a save.
UserTutorialProgressionData& Tutorial(IStorageService& storage) {
    return storage.User().Data().TutorialProgressionData;
}

} // namespace

void ThoughtsMergerSlotView::Describe(Fields& fields) {
    fields("thoughtIcon", _thoughtIcon).Required();
    fields("rarityIcon", _rarityIcon).Required();
    fields("draggableThoughtView", _draggableThoughtView).Required();
    fields("socketImage", _socketImage).Required();
    fields("socketDefaultSprite", _socketDefaultSprite).Required();
    fields("socketHighlightedSprite", _socketHighlightedSprite).Required();
}

void ThoughtsMergerSlotView::Inject(Container& services) {
    services.Inject(_mindScreenContext);
}

// Can be called again to bind another slot: the old subscription goes first, so a view follows one
// slot at a time. A null slot only unbinds, since Draw needs a slot to read. The index is set
// before Draw because Draw raises ChangedEvent, whose listener reads SlotIdx().
void ThoughtsMergerSlotView::Setup(Ref<ThoughtMergerSlot> slot, int slotIdx) {
    if (_slot) _slot->ChangedEvent.Unsubscribe(this);
    _slot = std::move(slot);
    _slotIdx = slotIdx;
    if (!_slot) return;
    _slot->ChangedEvent.Subscribe(this, [this] { Draw(); });
    Draw();
}

void ThoughtsMergerSlotView::OnDestroy() {
    if (_slot) _slot->ChangedEvent.Unsubscribe(this);
}

// An empty slot clears both sprites and also disables the images, and the draggable view is handed
// the null thought. The event comes last, so listeners find the view already redrawn.
void ThoughtsMergerSlotView::Draw() {
    const ThoughtPtr& thought = _slot->GetThought();
    _thoughtIcon->SetSprite(thought ? thought->Icon : nullptr);
    _rarityIcon->SetSprite(thought ? thought->RarityIcon : nullptr);
    _thoughtIcon->SetEnabled(thought != nullptr);
    _rarityIcon->SetEnabled(thought != nullptr);
    _draggableThoughtView->Setup(thought);
    ChangedEvent.Raise(*this);
}

void ThoughtsMergerSlotView::SetHighlightedStyle(bool value) const {
    _socketImage->SetSprite(value ? _socketHighlightedSprite : _socketDefaultSprite);
}

// The context may hold no drag handler, hence the check. Entering reports this view as the slot
// under the pointer, and leaving reports null.
void ThoughtsMergerSlotView::OnPointerEnter(const PointerEvent&) {
    if (_mindScreenContext->ThoughtDragHandler)
        _mindScreenContext->ThoughtDragHandler->SetPointerOverThoughtsMergerSlot(this);
}

void ThoughtsMergerSlotView::OnPointerExit(const PointerEvent&) {
    if (_mindScreenContext->ThoughtDragHandler)
        _mindScreenContext->ThoughtDragHandler->SetPointerOverThoughtsMergerSlot(nullptr);
}

void ThoughtMergePreviewSlot::Describe(Fields& fields) {
    fields("icon", _icon).Required();
    fields("unknownPreview", _unknownPreview).Required();
    fields("button", _button).Required();
    fields("highlightBranches", _highlightBranches).Required();
}

void ThoughtMergePreviewSlot::Inject(Container& services) {
    services.Inject(_thoughtGenerator, _mindScreenContext, _storage);
}

void ThoughtMergePreviewSlot::Start() {
    _button->OnClick.Subscribe(this, [this] { OpenRecipes(); });
    for (const Ref<Image>& branch : _highlightBranches)
        branch->SetEnabled(false);
}

// The mark is saved at once, unlike the one RecipesHint sets. It is written before the event, so a
// hint still waiting finds it and gives up.
void ThoughtMergePreviewSlot::OpenRecipes() {
    Tutorial(*_storage).DidOpenRecipes = true;
    _storage->SaveAll();
    if (_mindScreenContext->MergeRecipesPanel) _mindScreenContext->MergeRecipesPanel->Open();
    PressedEvent.Raise();
}

void ThoughtMergePreviewSlot::ShowUnknownPreview() const {
    _unknownPreview->SetActive(true);
    _icon->SetEnabled(false);
}

// Needs a selected mind and thoughts that already fit the recipe; RefreshRecipe calls it only
// after finding a valid one, and logs any standard exception thrown from here.
void ThoughtMergePreviewSlot::ShowRecipePreview(const BaseThoughtMergeRecipe& recipe,
                                                const std::vector<ThoughtPtr>& thoughts) const {
    _unknownPreview->SetActive(false);
    // Only its picture is wanted, but like every new thought it counts towards the hero's narratives.
    const ThoughtPtr result =
        _thoughtGenerator->GenerateNewThought(recipe.Merge(thoughts), *_mindScreenContext->SelectedMind);
    _icon->SetSprite(result->Icon);
    _icon->SetEnabled(true);
}

// An index without a branch is logged and ignored: with four branches, 3 is the last one accepted
// and 4 is refused.
void ThoughtMergePreviewSlot::EnableHighlightForSlot(int slotIdx, bool value) const {
    if (slotIdx < 0 || slotIdx >= static_cast<int>(_highlightBranches.size())) {
        Log::Error("Not enough highlight branches {0}, {1}", _highlightBranches.size(), slotIdx);
        return;
    }
    _highlightBranches[slotIdx]->SetEnabled(value);
}

void ThoughtsMergerPanel::Describe(Fields& fields) {
    fields("slots", _slots).Required();
    fields("mergeButton", _mergeButton).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("mergePriceLabel", _mergePriceLabel).Required();
    fields("previewSlot", _previewSlot).Required();
    fields("recipesHintMask", _recipesHintMask).Required();
    fields("incorrectRecipeLabel", _incorrectRecipeLabel).Required();
    fields("mergeSound", _mergeSound);
}

void ThoughtsMergerPanel::Inject(Container& services) {
    services.Inject(_mindContext, _storageService, _mainMenuContext);
}

void ThoughtsMergerPanel::Start() {
    _mergeButton->OnClick.Subscribe(this, [this] { Merge(); });
    // The balance can change while the slots stay as they are, so the button has to follow the
    // wallet as well as the merger.
    _storageService->Wallet().MindDust().Subscribe(this, [this](int) { RefreshMergeButton(); });
    for (const Ref<ThoughtsMergerSlotView>& slot : _slots)
        slot->ChangedEvent.Subscribe(this, [this](const ThoughtsMergerSlotView& view) {
            // A view with no slot bound counts as empty and turns its branch off.
            _previewSlot->EnableHighlightForSlot(view.SlotIdx(), view.Slot() && view.Slot()->IsOccupied());
        });
    // Opening the recipes is what the hint asks for.
    _previewSlot->PressedEvent.Subscribe(this, [this] {
        if (_recipesHintMask->IsActive()) _recipesHintMask->TriggerAction();
    });
}

// Both handlers capture this panel, so they must not outlast it. The checks cover a panel
// destroyed before it got its merger or its services.
void ThoughtsMergerPanel::OnDestroy() {
    if (_thoughtsMerger) _thoughtsMerger->SlotsChangedEvent.Unsubscribe(this);
    if (_storageService) _storageService->Wallet().MindDust().Unsubscribe(this);
}

void ThoughtsMergerPanel::Setup(ThoughtsMerger& thoughtsMerger) {
    // Dropping the earlier subscription first keeps a replaced merger from refreshing this panel,
    // and keeps a repeated Setup with the same merger from refreshing it twice.
    if (_thoughtsMerger) _thoughtsMerger->SlotsChangedEvent.Unsubscribe(this);
    _thoughtsMerger = &thoughtsMerger;
    thoughtsMerger.SlotsChangedEvent.Subscribe(this, [this] { RefreshRecipe(); });
}

void ThoughtsMergerPanel::OpenPanel() {
    // The reset comes before the views are bound, so their first Draw shows the slots as the reset
    // left them.
    _thoughtsMerger->Reset(_mindContext->SelectedMind->Inventory);
    // Each slot belongs to the merger, so the Ref given to the view is paired with the merger's
    // lifetime. Binding also raises each view's ChangedEvent, which brings the highlight branches
    // up to date.
    for (int idx = 0; idx < MindSlotCount; ++idx)
        _slots[idx]->Setup(Ref<ThoughtMergerSlot>(&_thoughtsMerger->GetSlot(idx), _thoughtsMerger->GetLifetime()), idx);
    ShowRecipesHint();
    _incorrectRecipeLabel->SetActive(false);
    RefreshMergeButton();
}

// Stopping the routine covers a hint still waiting to appear; hiding the mask covers one already
// on screen.
void ThoughtsMergerPanel::ClosePanel() {
    _hint.Stop();
    _recipesHintMask->Hide();
}

// Runs as a handler of the merger's event, so a failure is logged here and does not reach the code
// that changed the slots. Any change of slots also takes back the wrong-recipe message of an
// earlier press.
void ThoughtsMergerPanel::RefreshRecipe() {
    try {
        _incorrectRecipeLabel->SetActive(false);
        RefreshMergeButton();
        const auto recipe = _thoughtsMerger->TryGetValidRecipe();
        if (!recipe) {
            _mergePriceLabel->SetText("");
            _previewSlot->ShowUnknownPreview();
            return;
        }
        _mergePriceLabel->SetText(
            _currencyToStringSo->GenerateString(CurrencyEnum::MindDust, static_cast<float>(recipe->MergeDustPrice())));
        _previewSlot->ShowRecipePreview(*recipe, _thoughtsMerger->GetSlotThoughts());
    } catch (const std::exception& error) {
        Log::Error("Could not show the merge recipe: {0}", error.what());
    }
}

// Looks the recipe up again at the moment of the press. No recipe shows the message, while a price
// out of reach returns silently. The price is only checked here; the merge itself is left to the
// selected mind.
void ThoughtsMergerPanel::Merge() {
    const auto recipe = _thoughtsMerger->TryGetValidRecipe();
    if (!recipe) {
        _incorrectRecipeLabel->SetActive(true);
        return;
    }
    if (!_storageService->Wallet().CanAfford(CurrencyEnum::MindDust, recipe->MergeDustPrice())) return;
    _mindContext->SelectedMind->MergeThoughts();
    if (_mergeSound) AudioManager::PlayAudioClip(_mergeSound);
}

void ThoughtsMergerPanel::RefreshMergeButton() const {
    // The wallet handler is attached in Start and can fire before Setup has supplied a merger.
    if (!_thoughtsMerger) return;
    const auto recipe = _thoughtsMerger->TryGetValidRecipe();
    const bool affordable =
        recipe && _storageService->Wallet().CanAfford(CurrencyEnum::MindDust, recipe->MergeDustPrice());
    // Without a recipe a press still says why; a price out of reach does nothing.
    _mergeButton->SetInteractable(affordable || !recipe);
    // Grey and interactable are separate: with no recipe the button is grey but can be pressed;
    // with a price of 50 and 30 dust it is grey and cannot; with a price within reach it is
    // neither grey nor blocked.
    _mergeButton->SetGreyedOut(!affordable);
}

bool ThoughtsMergerPanel::DidOpenRecipes() const {
    return Tutorial(*_storageService).DidOpenRecipes;
}

void ThoughtsMergerPanel::ShowRecipesHint() {
    // Stops the earlier routine so that reopening the panel restarts the delay and leaves one hint
    // waiting.
    _hint.Stop();
    if (!DidOpenRecipes()) _hint = StartRoutine(RecipesHint());
}

Routine ThoughtsMergerPanel::RecipesHint() {
    co_await WaitForSeconds(HintDelaySeconds);
    // The lock is polled, so the hint can come up to a second after its release: if it is freed
    // 3.4 seconds after opening, the checks at 2 and 3 seconds find it held and the one at 4 lets
    // the hint through.
    while (_mainMenuContext->OverlayNotificationLock().Value())
        co_await WaitForSeconds(LockPollSeconds);
    // The player may have tapped the preview during the waits, which makes the hint pointless.
    if (DidOpenRecipes()) co_return;
    _recipesHintMask->Show();
    // Removing the handler before adding it keeps a single one on the mask.
    _recipesHintMask->ActionTriggered.Unsubscribe(this);
    _recipesHintMask->ActionTriggered.Subscribe(this, [this] { _recipesHintMask->Hide(); });
    // Shown once; the next save writes the mark.
    Tutorial(*_storageService).DidOpenRecipes = true;
}

} // namespace dravelund
