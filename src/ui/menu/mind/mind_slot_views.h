#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/animation/keyframes.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "meta/hero/thought_slots.h"
#include "shell/storage/wallet/currency.h"

#include <array>
#include <optional>

// The six coloured slots of a hero's mind and the hero's current ambition: on the mind screen, where thoughts are
// dropped into them, and on the result screen, where they show what a run cost. A view is bound to a slot by a Ref
// that ends with the slot's mind.
namespace dravelund {

class AmbitionSlotView;
class AudioClipData;
class DraggableThoughtView;
class HeroMind;
class IMindService;
class IStorageService;
class NotificationCircleView;
class PopupPanelView;
class StatLocalizationTable;
class WalletProvider;
struct Ambition;
struct MindScreenContext;

// A socket and a border picture for each slot colour.
struct MindSlotSprites {
    void Describe(Fields& fields);
    AssetRef<Sprite> Get(ThoughtColor color) const;

    AssetRef<Sprite> Red, Yellow, Green, Blue;
};

class MindSlotView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // The slot of that index in the mind, kept as long as the mind is.
    static Ref<MindSlot> SlotOf(HeroMind& mind, int slotIdx);

    void Setup(Ref<MindSlot> slot, int slotIdx);
    // The view keeps its last picture, and `CachedThought`.
    void UnsubscribeFromSlot();
    void SetHighlightedStyle(bool value);
    // Shows the cached thought's energy as it is now, and its loss when it has none left.
    void UpdateEnergyView();
    void ShowThoughtDestructionEffect();
    AssetRef<Sprite> GetSlotSprite(ThoughtColor color) const { return _socketSprites.Get(color); }
    AssetRef<Sprite> GetBorderSprite(ThoughtColor color) const { return _borderSprites.Get(color); }

    const Ref<MindSlot>& Slot() const { return _slot; }
    int SlotIdx() const { return _slotIdx; }
    const ThoughtPtr& CachedThought() const { return _cachedThought; }

    Event<> SetupEvent, ChangedEvent;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { UnsubscribeFromSlot(); }
    void DrawContent();
    void SetEnergyFill(float value) const;
    Routine AnimateEnergy(float from, float to);
    Routine Destruction();

    Ref<Image> _thoughtIcon, _thoughtRarityIcon;
    Ref<DraggableThoughtView> _draggableThoughtView;
    Ref<Image> _socketImage, _borderImage;
    MindSlotSprites _socketSprites, _borderSprites;
    bool _showEnergy = false;
    Ref<GameObject> _energyView;
    Ref<Image> _energyFillImage;
    Gradient _energyGradient;
    Ref<Image> _destructionImage;
    Color _destructionImageColor;
    float _upDuration = 1;
    float _downDuration = 0.35f;
    Ref<GameObject> _unlockedView, _lockedView;
    Ref<Button> _unlockButton;
    Ref<AudioSource> _insertThoughtSound;
    Ref<MindScreenContext> _mindScreenContext;
    ExCoroutine _borderRoutine{this};

    Ref<MindSlot> _slot;
    int _slotIdx = 0;
    ThoughtPtr _cachedThought;
};

// The part of the brain behind one slot, in the slot's colour.
class BrainSectionView : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const MindSlot& slot) const;

private:
    Ref<Image> _image;
    AssetRef<Material> _redMaterial, _greenMaterial, _blueMaterial, _yellowMaterial;
};

class MindSlotsPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(HeroMind& mind) const;
    const std::array<Ref<MindSlotView>, MindSlotCount>& Slots() const { return _slots; }

private:
    std::array<Ref<MindSlotView>, MindSlotCount> _slots;
    std::array<Ref<BrainSectionView>, MindSlotCount> _brainSections;
};

// Colours a border after the colour of its view's slot.
class MindSlotColorBorder : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override;
    void Follow();
    void Paint() const;

    Ref<MindSlotView> _mindSlotView;
    Ref<Image> _border;
    Color _redColor{1, 0, 0, 1}, _greenColor{0, 1, 0, 1}, _blueColor{0, 0, 1, 1},
        _yellowColor{1, 0.92156863f, 0.015686275f, 1};
    Ref<MindSlot> _slot;
};

// Tells the drag handler which slot the finger is over.
class MindSlotPointerListener : public Component, public HoverHandler {
public:
    void Inject(Container& services) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void Awake() override;

    Ref<MindSlotView> _view;
    Ref<MindScreenContext> _context;
};

// One line for each stat modifier of the thought, in order, each ended by a line break; a gain is signed "+".
std::string StatModifierLines(const StatLocalizationTable& table, const Thought& thought);

// Rises over a slot with the stat changes of the thought just put in it.
class MindSlotStatChangePopup : public Component {
public:
    void Describe(Fields& fields) override;

    // One line for each stat modifier of the thought, in order.
    std::string TextFor(const Thought& thought) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void HandleSlotChanged();
    Routine Pop();

    Ref<MindSlotView> _mindSlotView;
    Ref<Label> _text;
    Ref<CanvasGroup> _canvasGroup;
    Ref<RectTransform> _rootTransform;
    Ref<Transform> _startPosition, _endPosition;
    AssetRef<StatLocalizationTable> _statLocalizationTable;
    float _startScale = 1.25f;
    float _appearDuration = 0.35f;
    float _holdDuration = 1;
    float _hideDuration = 0.5f;
    ExCoroutine _routine{this};
};

// Buys a locked slot for every hero.
class UnlockMindSlotPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Show(int slotIdx);
    void Close() const;

private:
    void Start() override;
    void Unlock();
    WalletProvider& Wallet() const;

    Ref<PopupPanelView> _root;
    Ref<Button> _unlock;
    int _price = 10;
    CurrencyEnum _currency = CurrencyEnum::Key;
    int _slotIdx = 0;
    AssetRef<AudioClipData> _unlockSound;
    Ref<IStorageService> _storage;
    Ref<IMindService> _mindService;
};

// The current ambition, its experience, and a mark while a stage waits to be claimed.
class AmbitionSlotView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(HeroMind& mind);

    Event<> ButtonClickedEvent;

private:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();
    void HandleCurrentAmbition(const Ambition* ambition);
    void UpdateClaimMarker();
    Routine Pulse();

    Ref<Image> _ambitionIcon;
    Ref<Button> _button;
    Ref<NotificationCircleView> _notificationCircle;
    Ref<GameObject> _godRays;
    Ref<Image> _experienceFill;
    Ref<HeroMind> _mind;
    const Ambition* _assignedAmbition = nullptr;
};

} // namespace dravelund
