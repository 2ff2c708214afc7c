/*
 * Draws the slots of a hero's mind and what surrounds them: brain sections, coloured borders, stat
 * popups, the unlock panel and the ambition button. MindSlotView is the centre. Its Setup
 * subscribes to a slot, redraws on each change, and raises SetupEvent and ChangedEvent, from which
 * the border and the popup take their cue. Pointer and unlock actions go the other way, through a
 * MindScreenContext that may be absent. Views can be bound again to another slot or mind, so each
 * releases its old subscriptions before taking new ones.
 */
#include "ui/menu/mind/mind_slot_views.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/combat/stats/stat_localization_table.h"
#include "kit/audio/audio_manager.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_modifiers.h"
#include "meta/hero/mind_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "shell/widgets/notification_circle_view.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/mind/thought_drag.h"

namespace dravelund {
namespace {

constexpr float HighlightSeconds = 0.35f;
constexpr float EnergySeconds = 1;
constexpr float LostThoughtScale = 1.25f;
constexpr float PulseScale = 1.02f;
// The time for one direction, so a full pulse up and back takes two seconds.
constexpr float PulseSeconds = 1;

// Sockets, borders and brain sections: anything but yellow, green and blue is red.
template <class T>
T ByColor(ThoughtColor color, const T& red, const T& yellow, const T& green, const T& blue) {
    switch (color) {
    case ThoughtColor::Yellow: return yellow;
    case ThoughtColor::Green: return green;
    case ThoughtColor::Blue: return blue;
    default: return red;
    }
}

// Injects a service only when the container can supply it and otherwise leaves the reference
// empty. Users of the target must therefore test it.
template <class T>
void ResolveIfThere(Container& services, Ref<T>& target) {
    if (services.CanResolve<T>()) services.Inject(target);
}

} // namespace

void MindSlotSprites::Describe(Fields& fields) {
    fields("red", Red).Required();
    fields("yellow", Yellow).Required();
    fields("green", Green).Required();
    fields("blue", Blue).Required();
}

AssetRef<Sprite> MindSlotSprites::Get(ThoughtColor color) const {
    return ByColor(color, Red, Yellow, Green, Blue);
}

void MindSlotView::Describe(Fields& fields) {
    fields("thoughtIcon", _thoughtIcon).Required();
    fields("thoughtRarityIcon", _thoughtRarityIcon).Required();
    fields("draggableThoughtView", _draggableThoughtView).Required();
    fields("socketImage", _socketImage).Required();
    fields("borderImage", _borderImage).Required();
    fields("socketSprites", _socketSprites);
    fields("borderSprites", _borderSprites);
    fields("showEnergy", _showEnergy);
    fields("energyView", _energyView).Required();
    fields("energyFillImage", _energyFillImage).Required();
    fields("energyGradient", _energyGradient);
    fields("destructionImage", _destructionImage).Required();
    fields("destructionImageColor", _destructionImageColor);
    // The durations of the two halves of Destruction: growing, then shrinking.
    fields("upDuration", _upDuration).AtLeast(0);
    fields("downDuration", _downDuration).AtLeast(0);
    fields("unlockedView", _unlockedView).Required();
    fields("lockedView", _lockedView).Required();
    fields("unlockButton", _unlockButton).Required();
    fields("insertThoughtSound", _insertThoughtSound);
}

void MindSlotView::Inject(Container& services) {
    ResolveIfThere(services, _mindScreenContext);
}

// Gives a null reference for an index out of range, which Setup accepts. The slot lives inside the
// mind, so the reference is tied to the mind's lifetime.
Ref<MindSlot> MindSlotView::SlotOf(HeroMind& mind, int slotIdx) {
    if (!MindSlotsGroup::CheckIndex(slotIdx)) return nullptr;
    return {&mind.Slots.Slots[slotIdx], mind.GetLifetime()};
}

// Clears only the alpha and keeps the authored colour, which SetHighlightedStyle later fades in
// and out.
void MindSlotView::Awake() {
    _borderImage->SetColor(_borderImage->GetColor().WithAlpha(0));
}

void MindSlotView::Start() {
    SetHighlightedStyle(false);
    // The result screen's slots have no mind screen, and buy nothing.
    if (_mindScreenContext)
        _unlockButton->OnClick.Subscribe(this, [this] {
            if (_mindScreenContext->UnlockSlotPanel) _mindScreenContext->UnlockSlotPanel->Show(_slotIdx);
        });
}

// The old slot is released before it is replaced, since the subscriptions are reached through
// _slot. A null slot leaves the view unbound: nothing is redrawn and no event is raised.
void MindSlotView::Setup(Ref<MindSlot> slot, int slotIdx) {
    UnsubscribeFromSlot();
    _slot = std::move(slot);
    _slotIdx = slotIdx;
    if (!_slot) return;
    _slot->ChangedEvent.Subscribe(this, [this] { DrawContent(); });
    // Both views are switched together, so one is shown exactly when the other is hidden.
    _slot->IsUnlocked.Subscribe(this, [this](bool unlocked) {
        _unlockedView->SetActive(unlocked);
        _lockedView->SetActive(!unlocked);
    });
    _socketImage->SetSprite(GetSlotSprite(_slot->Color()));
    _borderImage->SetSprite(GetBorderSprite(_slot->Color()));
    DrawContent();
    // Raised last, when Slot() already returns the new slot and its content is drawn;
    // MindSlotColorBorder reads the slot from the view at this point.
    SetupEvent.Raise();
}

void MindSlotView::UnsubscribeFromSlot() {
    if (!_slot) return;
    _slot->ChangedEvent.Unsubscribe(this);
    _slot->IsUnlocked.Unsubscribe(this);
}

// Needs a bound slot, but the slot may be empty: icons are then cleared and disabled and the
// energy view is hidden. It runs on Setup and on each change of the slot.
void MindSlotView::DrawContent() {
    const ThoughtPtr& thought = _slot->GetThought();
    _thoughtIcon->SetSprite(thought ? thought->Icon : nullptr);
    _thoughtRarityIcon->SetSprite(thought ? thought->RarityIcon : nullptr);
    _thoughtIcon->SetEnabled(thought != nullptr);
    _thoughtRarityIcon->SetEnabled(thought != nullptr);
    _draggableThoughtView->Setup(thought);
    // Kept for UpdateEnergyView, which works from this thought and does not ask the slot again.
    _cachedThought = thought;
    if (thought) {
        SetEnergyFill(thought->EnergyNormalized());
        _energyView->SetActive(_showEnergy);
        // Destruction shrinks the energy view to nothing, so without this reset the energy of the
        // next thought would stay invisible.
        _energyView->GetTransform().SetLocalScale(1);
        if (_insertThoughtSound) _insertThoughtSound->Play();
    } else {
        _energyView->SetActive(false);
    }
    ChangedEvent.Raise();
}

// One value drives both the filled part and the colour, so the two stay in step during an
// animation.
void MindSlotView::SetEnergyFill(float value) const {
    _energyFillImage->SetFillAmount(value);
    _energyFillImage->SetColor(_energyGradient.Evaluate(value));
}

// Fades from the alpha the border has now, not from a fixed 0 or 1, so a change of mind halfway
// through does not make it jump.
void MindSlotView::SetHighlightedStyle(bool value) {
    const Color from = _borderImage->GetColor();
    const Color to = from.WithAlpha(value ? 1.0f : 0.0f);
    _borderRoutine.Start(TweenExtensions::Progress(HighlightSeconds, [image = _borderImage, from, to](float t) {
        image->SetColor(LerpUnclamped(from, to, EasingFunctions::DefaultEasing(t)));
    }));
}

// Starts from the fill on view and ends at the thought's present energy, so it is meant to be
// called after the energy has changed. Without a cached thought there is nothing to animate.
void MindSlotView::UpdateEnergyView() {
    if (!_cachedThought) return;
    StartRoutine(AnimateEnergy(_energyFillImage->FillAmount(), _cachedThought->EnergyNormalized()));
}

Routine MindSlotView::AnimateEnergy(float from, float to) {
    co_await TweenExtensions::Progress(EnergySeconds, [this, from, to](float t) { SetEnergyFill(Lerp(from, to, t)); });
    if (to <= 0) ShowThoughtDestructionEffect();
}

void MindSlotView::ShowThoughtDestructionEffect() {
    StartRoutine(Destruction());
}

// The icon first grows to 1.25 while the destruction image fades in from clear, then icon and
// energy view shrink to zero together.
Routine MindSlotView::Destruction() {
    Transform& icon = _thoughtIcon->GetTransform();
    icon.SetLocalScale(1);
    _destructionImage->SetColor(Color::Clear);
    co_await TweenExtensions::Progress(_upDuration, [this, &icon](float t) {
        icon.SetLocalScale(LerpUnclamped(1.0f, LostThoughtScale, t));
        _destructionImage->SetColor(_destructionImageColor * t);
    });
    // Read after the first tween, so the shrinking begins at the size the icon really has.
    const float shrinkFrom = icon.LocalScale().x;
    Transform& energy = _energyView->GetTransform();
    co_await TweenExtensions::Progress(_downDuration, [&icon, &energy, shrinkFrom](float t) {
        icon.SetLocalScale(LerpUnclamped(shrinkFrom, 0.0f, t));
        energy.SetLocalScale(LerpUnclamped(1.0f, 0.0f, t));
    });
}

void BrainSectionView::Describe(Fields& fields) {
    fields("image", _image).Required();
    fields("redMaterial", _redMaterial).Required();
    fields("greenMaterial", _greenMaterial).Required();
    fields("blueMaterial", _blueMaterial).Required();
    fields("yellowMaterial", _yellowMaterial).Required();
}

void BrainSectionView::Setup(const MindSlot& slot) const {
    // The order is red, yellow, green, blue, unlike the order of the fields. All four have the
    // same type, so the compiler would not notice a swap.
    _image->SetMaterial(ByColor(slot.Color(), _redMaterial, _yellowMaterial, _greenMaterial, _blueMaterial));
}

void MindSlotsPanel::Describe(Fields& fields) {
    fields("slots", _slots).Required();
    fields("brainSections", _brainSections).Required();
}

// One index ties together the slot, its view and its brain section, so both lists need at least
// MindSlotCount entries in the order of the mind's slots.
void MindSlotsPanel::Setup(HeroMind& mind) const {
    for (int idx = 0; idx < MindSlotCount; ++idx) {
        _slots[idx]->Setup(MindSlotView::SlotOf(mind, idx), idx);
        _brainSections[idx]->Setup(mind.Slots.Slots[idx]);
    }
}

void MindSlotColorBorder::Describe(Fields& fields) {
    fields("mindSlotView", _mindSlotView).Required();
    fields("border", _border).Required();
    fields("redColor", _redColor);
    fields("greenColor", _greenColor);
    fields("blueColor", _blueColor);
    fields("yellowColor", _yellowColor);
}

void MindSlotColorBorder::Start() {
    _mindSlotView->SetupEvent.Subscribe(this, [this] { Follow(); });
    // The view may have been set up before this component started. That event was missed, so a
    // slot already present is followed at once.
    if (_mindSlotView->Slot()) Follow();
}

// The view or the slot may be gone before this component, so each is tested before it is used.
void MindSlotColorBorder::OnDestroy() {
    if (_mindSlotView) _mindSlotView->SetupEvent.Unsubscribe(this);
    if (_slot) _slot->ChangedEvent.Unsubscribe(this);
}

// Moves the subscription from the old slot to the view's present one. It also runs when the same
// slot is set up again, and the early release then prevents a second subscription.
void MindSlotColorBorder::Follow() {
    if (_slot) _slot->ChangedEvent.Unsubscribe(this);
    _slot = _mindSlotView->Slot();
    if (!_slot) return;
    _slot->ChangedEvent.Subscribe(this, [this] { Paint(); });
    Paint();
}

void MindSlotColorBorder::Paint() const {
    // Unlike the pictures, a colour that is no single flag is white.
    switch (_slot->Color()) {
    case ThoughtColor::Red: _border->SetColor(_redColor); break;
    case ThoughtColor::Yellow: _border->SetColor(_yellowColor); break;
    case ThoughtColor::Green: _border->SetColor(_greenColor); break;
    case ThoughtColor::Blue: _border->SetColor(_blueColor); break;
    default: _border->SetColor(Color::White);
    }
}

void MindSlotPointerListener::Inject(Container& services) {
    ResolveIfThere(services, _context);
}

// The listener has to sit on the same object as its MindSlotView, which it passes on as the slot
// under the pointer.
void MindSlotPointerListener::Awake() {
    _view = GetComponent<MindSlotView>();
}

// Tells the drag handler where a dragged thought would land. Without a mind screen there is no
// handler, and hovering does nothing.
void MindSlotPointerListener::OnPointerEnter(const PointerEvent&) {
    if (_context && _context->ThoughtDragHandler) _context->ThoughtDragHandler->SetPointerOverMindSlot(_view.Get());
}

void MindSlotPointerListener::OnPointerExit(const PointerEvent&) {
    if (_context && _context->ThoughtDragHandler) _context->ThoughtDragHandler->SetPointerOverMindSlot(nullptr);
}

void MindSlotStatChangePopup::Describe(Fields& fields) {
    fields("mindSlotView", _mindSlotView).Required();
    fields("text", _text).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("rootTransform", _rootTransform).Required();
    fields("startPosition", _startPosition).Required();
    fields("endPosition", _endPosition).Required();
    fields("statLocalizationTable", _statLocalizationTable).Required();
    fields("startScale", _startScale);
    fields("appearDuration", _appearDuration).AtLeast(0);
    fields("holdDuration", _holdDuration).AtLeast(0);
    fields("hideDuration", _hideDuration).AtLeast(0);
}

void MindSlotStatChangePopup::Awake() {
    _canvasGroup->SetAlpha(0);
}

// Disabling the popup in mid-animation can leave it partly visible, so it is hidden again each
// time it is enabled.
void MindSlotStatChangePopup::OnEnable() {
    _canvasGroup->SetAlpha(0);
}

// Changes raised by the view before this runs show no popup, because the subscription begins here.
void MindSlotStatChangePopup::Start() {
    _text->SetSprites(_statLocalizationTable->Icons);
    _mindSlotView->ChangedEvent.Subscribe(this, [this] { HandleSlotChanged(); });
}

void MindSlotStatChangePopup::OnDestroy() {
    if (_mindSlotView) _mindSlotView->ChangedEvent.Unsubscribe(this);
}

// Writes one line per stat modifier and skips modifiers of other kinds. A line that already starts
// with a minus is kept, others get a plus: "5 armor" becomes "+5 armor", while "-3 speed" stays as
// it is. Each line ends in a line break, the last one too, and a thought without stat modifiers
// gives an empty text.
std::string StatModifierLines(const StatLocalizationTable& table, const Thought& thought) {
    std::string text;
    for (const auto& modifier : thought.Modifiers())
        if (const auto stat = modifier.As<StatMindModifier>()) {
            const std::string line = table.GetStringFor(stat->StatModifierData());
            text += std::string(line.starts_with('-') ? "" : "+") + line + "\n";
        }
    return text;
}

std::string MindSlotStatChangePopup::TextFor(const Thought& thought) const {
    return StatModifierLines(*_statLocalizationTable, thought);
}

// An emptied slot shows nothing; only a slot that holds a thought announces its stats. The text is
// set even while the popup is inactive, but the animation is started only on an active object.
void MindSlotStatChangePopup::HandleSlotChanged() {
    const Ref<MindSlot>& slot = _mindSlotView->Slot();
    if (!slot || !slot->IsOccupied()) return;
    _text->SetText(TextFor(*slot->GetThought()));
    if (GetObject().ActiveInHierarchy()) _routine.Start(Pop());
}

// Fades and scales the popup in at the start position, holds it there, then moves it to the end
// position while it fades. Halfway through the last part it is midway between the two points with
// alpha 0.5.
Routine MindSlotStatChangePopup::Pop() {
    // Both positions are read once, so the path stays fixed while the popup moves.
    const Vec3 start = _startPosition->Position(), end = _endPosition->Position();
    _rootTransform->SetPosition(start);
    co_await TweenExtensions::Progress(_appearDuration, [this](float t) {
        const float p = EasingFunctions::DefaultEasing(t);
        _rootTransform->SetLocalScale(LerpUnclamped(_startScale, 1.0f, p));
        _canvasGroup->SetAlpha(p);
    });
    co_await WaitForSeconds(_holdDuration);
    co_await TweenExtensions::Progress(_hideDuration, [this, start, end](float t) {
        _rootTransform->SetPosition(LerpUnclamped(start, end, t));
        _canvasGroup->SetAlpha(1 - t);
    });
}

void UnlockMindSlotPanel::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("unlock", _unlock).Required();
    fields("price", _price).AtLeast(0);
    fields("currency", _currency);
    fields("unlockSound", _unlockSound);
}

void UnlockMindSlotPanel::Inject(Container& services) {
    services.Inject(_storage, _mindService);
}

void UnlockMindSlotPanel::Start() {
    _unlock->OnClick.Subscribe(this, [this] { Unlock(); });
}

WalletProvider& UnlockMindSlotPanel::Wallet() const {
    return _storage->Wallet();
}

// Stores the slot that Unlock will act on, so it has to come first. Whether the button can be
// pressed is decided here, from the balance at opening.
void UnlockMindSlotPanel::Show(int slotIdx) {
    _slotIdx = slotIdx;
    _root->Open();
    _unlock->SetInteractable(Wallet().CanAfford(_currency, _price));
}

void UnlockMindSlotPanel::Unlock() {
    // The balance may have changed since Show set the button, so it is asked again. If it no
    // longer suffices, nothing is bought and the panel stays open.
    if (!Wallet().CanAfford(_currency, _price)) return;
    _mindService->UnlockMindSlot(_slotIdx);
    Wallet().Take(_currency, _price);
    if (_unlockSound) AudioManager::PlayAudioClip(_unlockSound);
    Close();
}

void UnlockMindSlotPanel::Close() const {
    _root->Close();
}

void AmbitionSlotView::Describe(Fields& fields) {
    fields("ambitionIcon", _ambitionIcon).Required();
    fields("button", _button).Required();
    fields("notificationCircle", _notificationCircle).Required();
    fields("godRays", _godRays).Required();
    fields("experienceFill", _experienceFill).Required();
}

void AmbitionSlotView::Start() {
    _button->OnClick.Subscribe(this, [this] { ButtonClickedEvent.Raise(); });
}

// Releases the mind bound by the last Setup, and does nothing if there was none.
void AmbitionSlotView::Unsubscribe() {
    if (!_mind) return;
    _mind->Ambitions.CurrentAmbitionChangedEvent.Unsubscribe(this);
    _mind->Ambitions.ExperienceChangedEvent.Unsubscribe(this);
}

// Events report only later changes, so the current ambition is also handled directly, which draws
// the icon and the claim marker at once.
void AmbitionSlotView::Setup(HeroMind& mind) {
    Unsubscribe();
    _mind = &mind;
    HeroAmbitions& ambitions = mind.Ambitions;
    ambitions.CurrentAmbitionChangedEvent.Subscribe(
        this, [this](const Ambition& ambition) { HandleCurrentAmbition(&ambition); });
    HandleCurrentAmbition(&ambitions.CurrentAmbition());
    ambitions.ExperienceChangedEvent.Subscribe(this, [this] { UpdateClaimMarker(); });
    _experienceFill->SetFillAmount(ambitions.GetNormalizedAmbitionExperience(ambitions.CurrentAmbition()));
}

// Accepts null, which disables the icon; a second null in a row changes nothing. The same ambition
// arriving again still redraws, because its current stage, and with it the icon, may differ.
void AmbitionSlotView::HandleCurrentAmbition(const Ambition* ambition) {
    if (ambition != _assignedAmbition) {
        _assignedAmbition = ambition;
        if (!ambition) {
            _ambitionIcon->SetEnabled(false);
            UpdateClaimMarker();
            return;
        }
        _ambitionIcon->SetEnabled(true);
    } else if (!ambition) {
        return;
    }
    _ambitionIcon->SetSprite(ambition->GetCurrentStage().Icon());
    UpdateClaimMarker();
}

// Decides afresh whether the ambition can be upgraded, after each change of ambition or
// experience. The circle is shown in either case, but the rays and the pulse only when the object
// is active.
void AmbitionSlotView::UpdateClaimMarker() {
    // Ends a pulse already running, so that repeated updates do not leave several routines scaling
    // the same icon.
    StopAllRoutines();
    if (_mind && _assignedAmbition && _mind->Ambitions.CanUpgradeAmbition(*_assignedAmbition)) {
        _notificationCircle->Show();
        if (GetObject().ActiveInHierarchy()) {
            _godRays->SetActive(true);
            StartRoutine(Pulse());
        }
        return;
    }
    _notificationCircle->Hide();
    _godRays->SetActive(false);
    // The pulse may have been stopped anywhere between 1 and 1.02, so the plain size is restored.
    _ambitionIcon->GetTransform().SetLocalScale(1);
}

// Has no end of its own: it swells the icon by two percent and back until UpdateClaimMarker stops
// the routines of this component.
Routine AmbitionSlotView::Pulse() {
    const Ref<Transform> icon = &_ambitionIcon->GetTransform();
    for (;;) {
        co_await TweenExtensions::Scale(icon, Vec3(PulseScale), PulseSeconds);
        co_await TweenExtensions::Scale(icon, Vec3(1), PulseSeconds);
    }
}

} // namespace dravelund
