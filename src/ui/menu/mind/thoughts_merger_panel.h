#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "meta/hero/thoughts_merger.h"

#include <array>

// Merge mode of the mind screen: six merge slots, the preview of what they would make, its price and the merge button.
namespace dravelund {

class AudioClipData;
class CurrencyToStringSo;
class DraggableThoughtView;
class IStorageService;
class IThoughtGenerator;
class MainMenuContext;
class MaskedAreaView;
struct MindScreenContext;

class ThoughtsMergerSlotView : public Component, public HoverHandler {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(Ref<ThoughtMergerSlot> slot, int slotIdx);
    void SetHighlightedStyle(bool value) const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    const Ref<ThoughtMergerSlot>& Slot() const { return _slot; }
    int SlotIdx() const { return _slotIdx; }

    Event<const ThoughtsMergerSlotView&> ChangedEvent;

private:
    void Start() override { SetHighlightedStyle(false); }
    void OnDestroy() override;
    void Draw();

    Ref<Image> _thoughtIcon, _rarityIcon;
    Ref<DraggableThoughtView> _draggableThoughtView;
    Ref<Image> _socketImage;
    AssetRef<Sprite> _socketDefaultSprite, _socketHighlightedSprite;
    Ref<MindScreenContext> _mindScreenContext;
    Ref<ThoughtMergerSlot> _slot;
    int _slotIdx = 0;
};

// What the laid-out thoughts would make; a tap opens the recipes.
class ThoughtMergePreviewSlot : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void ShowUnknownPreview() const;
    void ShowRecipePreview(const BaseThoughtMergeRecipe& recipe, const std::vector<ThoughtPtr>& thoughts) const;
    void EnableHighlightForSlot(int slotIdx, bool value) const;

    // Raised on every tap, once the recipes are open.
    Event<> PressedEvent;

private:
    void Start() override;
    void OpenRecipes();

    Ref<Image> _icon;
    Ref<GameObject> _unknownPreview;
    Ref<Button> _button;
    std::vector<Ref<Image>> _highlightBranches;
    Ref<IThoughtGenerator> _thoughtGenerator;
    Ref<MindScreenContext> _mindScreenContext;
    Ref<IStorageService> _storage;
};

class ThoughtsMergerPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(ThoughtsMerger& thoughtsMerger);
    void OpenPanel();
    // Leaving merge mode drops the recipes hint.
    void ClosePanel();

private:
    void Start() override;
    void OnDestroy() override;
    void RefreshRecipe();
    // Usable only when a press can do something, by the look every control has when it can't.
    void RefreshMergeButton() const;
    void Merge();
    void ShowRecipesHint();
    Routine RecipesHint();
    bool DidOpenRecipes() const;

    std::array<Ref<ThoughtsMergerSlotView>, MindSlotCount> _slots;
    Ref<Button> _mergeButton;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<Label> _mergePriceLabel;
    Ref<ThoughtMergePreviewSlot> _previewSlot;
    Ref<MaskedAreaView> _recipesHintMask;
    Ref<GameObject> _incorrectRecipeLabel;
    AssetRef<AudioClipData> _mergeSound;
    Ref<ThoughtsMerger> _thoughtsMerger;
    Ref<MindScreenContext> _mindContext;
    Ref<IStorageService> _storageService;
    Ref<MainMenuContext> _mainMenuContext;
    RoutineHandle _hint;
};

} // namespace dravelund
