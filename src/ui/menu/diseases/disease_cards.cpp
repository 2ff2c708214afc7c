/*
 * Runs the disease cards and the pop-ups around them. A pressed card only raises a request to
 * unlock, select or unselect; whoever listens answers by calling the matching method, which starts
 * the flip or the flight. While a card is away from its row, a placeholder holds its place there,
 * and the card's old parent and index are kept for the return. The two pop-ups share the same
 * fades, and the hero view at the end switches its slots on or off by the number of diseases.
 */
#include "ui/menu/diseases/disease_cards.h"

#include "core/utils/easing.h"
#include "core/utils/rect_transform_extensions.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "kit/audio/audio_manager.h"
#include "meta/diseases/disease_view_data.h"
#include "shell/localisation/localized_text.h"
#include "shell/widgets/dissolve_shader_controller.h"
#include "ui/menu/widgets/diseases_progress_panel.h"

namespace dravelund {
namespace {

constexpr float HalfFlipDuration = 0.25f;
constexpr float SelectMoveDuration = 1;
constexpr float InfoFadeDuration = 0.3f;
constexpr float PanelFadeDuration = 0.5f;
const Vec2 TopLeft{0, 1}, Centre{0.5f, 0.5f};

Quat AboutVertical(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0));
}

Routine Turn(Ref<RectTransform> card, float fromDegrees, float toDegrees) {
    co_await TweenExtensions::Progress(
        HalfFlipDuration, [&](float t) { card->SetLocalRotation(AboutVertical(glm::mix(fromDegrees, toDegrees, t))); });
}

// Undoes a mirrored width: a scale of (-1, 1, 1) becomes (1, 1, 1), so that the face does not read
// backwards.
void SetPositiveWidth(RectTransform& rect) {
    const Vec3 scale = rect.LocalScale();
    rect.SetLocalScale(Vec3(std::abs(scale.x), scale.y, scale.z));
}

// Opens or closes a pop-up that fades; closed, it is off.
Routine FadeAndSwitchOff(Ref<CanvasGroup> group, float duration) {
    co_await FadeGroup(group, 0, duration);
    group->GetObject().SetActive(false);
}

// A group that is not visible has nothing to fade, so it goes straight to the closed state. Alpha
// is set to 0 there too, so that the next opening fades in from nothing.
void CloseFading(ExCoroutine& fade, const Ref<CanvasGroup>& group, float duration) {
    if (group->GetObject().ActiveInHierarchy()) {
        fade.Start(FadeAndSwitchOff(group, duration));
    } else {
        group->GetObject().SetActive(false);
        group->SetAlpha(0);
    }
}

} // namespace

Routine FadeGroup(Ref<CanvasGroup> group, float target, float duration) {
    // Starts from the present alpha, so a pop-up closed while it stands at 0.6 fades from 0.6 and
    // does not flash.
    const float start = group->Alpha();
    co_await TweenExtensions::Progress(duration, [&](float t) {
        group->SetAlpha(glm::mix(start, target, Clamp01(EasingFunctions::DefaultEasing(t))));
    });
}

void DiseaseDescriptionPanel::Describe(Fields& fields) {
    fields("name", _name).Required();
    fields("description", _description).Required();
}

void DiseaseDescriptionPanel::Setup(const DiseaseViewData& data) const {
    _name->SetLocalizationKey(data.NameLocalizationKey);
    _description->SetLocalizationKey(data.DescriptionLocalizationKey);
}

void GetDiseaseView::Describe(Fields& fields) {
    fields("rootRectTransform", _rootRectTransform).Required();
    fields("button", _button).Required();
    fields("backRoot", _backRoot).Required();
    fields("iconImage", _iconImage).Required();
    fields("nameLocalizedText", _nameLocalizedText).Required();
    fields("dissolveShaderControllers", _dissolveShaderControllers);
    fields("placeholderTemplate", _placeholderTemplate).Required();
    fields("unlockAudioClipData", _unlockAudioClipData);
    fields("clickAudioClipData", _clickAudioClipData);
    fields("selectAudioClipData", _selectAudioClipData);
}

void GetDiseaseView::Awake() {
    _button->OnClick.Subscribe(this, &GetDiseaseView::OnPressed);
}

void GetDiseaseView::OnDisable() {
    // A selected card keeps its placeholder, because it still has to come back later.
    if (_placeholder && !_isSelected) PutBack(); // a return cut short
}

void GetDiseaseView::OnDestroy() {
    // The placeholder is a separate object in the row and would stay there as an empty gap after
    // the card is gone.
    if (_placeholder) _placeholder->GetObject().Destroy();
}

void GetDiseaseView::OnPressed() {
    if (!_isUnlocked)
        OnRequestUnlockEvent.Raise(*this);
    else if (_isSelected)
        OnRequestUnselectEvent.Raise(*this);
    else
        OnRequestSelectEvent.Raise(*this);
}

// An unlocked card shows its face at once, without turn or sound. Icon and name are set only when
// both the disease and its data are given.
void GetDiseaseView::Setup(AssetRef<BaseDisease> disease, AssetRef<DiseaseViewData> data, bool unlocked) {
    _disease = disease;
    _viewData = data;
    _isUnlocked = unlocked;
    if (unlocked) ForceUnlock();
    if (_disease && _viewData) {
        SetIcon(_viewData->Icon);
        _nameLocalizedText->SetLocalizationKey(_viewData->NameLocalizationKey);
    }
}

void GetDiseaseView::ForceUnlock() {
    SetPivotWithoutMovement(Rect(), Centre);
    ShowFace();
    // The quaternion takes w first, so this is no rotation at all.
    Rect().SetLocalRotation(Quat(1, 0, 0, 0));
}

void GetDiseaseView::ShowFace() {
    _backRoot->SetActive(false);
    SetPositiveWidth(Rect());
}

void GetDiseaseView::Unlock() {
    if (_isUnlocked) return;
    PlayDelayed(_unlockAudioClipData);
    // Set before the flip ends, so that a press during the turn asks to select the card and not to
    // unlock it again.
    _isUnlocked = true;
    _flip.Start(Flip());
}

Routine GetDiseaseView::Flip() {
    // The pivot is centred so that the card turns about its middle and not about an edge.
    SetPivotWithoutMovement(Rect(), Centre);
    co_await Turn(_rootRectTransform, 0, 90);
    // At 90 degrees the card is edge-on, so the back can be removed without the change being seen.
    ShowFace();
    // Turns back from 90 to 0 rather than on to 180, which would show the face mirrored.
    co_await Turn(_rootRectTransform, 90, 0);
    Rect().SetLocalRotation(Quat(1, 0, 0, 0));
}

Routine GetDiseaseView::RotateForward() {
    co_await Flip();
}

// The name fades against the dissolve: an amount of 0.3 leaves it at an alpha of 0.7.
void GetDiseaseView::SetDissolve(float amount) const {
    for (const Ref<DissolveShaderController>& controller : _dissolveShaderControllers)
        if (controller) controller->SetDissolveAmount(amount);
    Label& name = _nameLocalizedText->Text();
    name.SetColor(name.GetColor().WithAlpha(1 - amount));
}

// Does nothing for a card already selected. A return still under way is finished first, so that
// the parent and index saved for the next flight are those of the row.
void GetDiseaseView::Select(Ref<RectTransform> target) {
    if (_isSelected) return;
    if (_placeholder) PutBack(); // a return cut short
    _isSelected = true;
    PlayDelayed(_clickAudioClipData);
    _move.Start(MoveToTarget(std::move(target)));
}

Routine GetDiseaseView::MoveToTarget(Ref<RectTransform> target) {
    DisableButton();
    SetPivotWithoutMovement(Rect(), Centre);
    GameObject& card = GetObject();
    // Parent and index must be read before the card moves to the target; afterwards its place in
    // the row is lost.
    _parent = card.Parent();
    _siblingIndex = card.SiblingIndex();
    card.SetParent(&target->GetObject(), true);
    // Takes the card's old slot, so that the other cards do not close the gap, and gives the
    // flight its starting bounds.
    _placeholder = engine::Instantiate(_placeholderTemplate, {.Parent = _parent.Get()});
    _placeholder->GetObject().SetActive(true);
    _placeholder->GetObject().SetSiblingIndex(_siblingIndex);
    SetPivotWithoutMovement(*_placeholder, TopLeft);
    // Waits one frame so that the layout can place the new placeholder before its bounds are
    // measured.
    co_await NextFrame();
    const Ref<RectTransform> placeholder = _placeholder;
    co_await TweenExtensions::Progress(SelectMoveDuration, [&](float t) {
        if (placeholder) Place(*placeholder, *target, Clamp01(EasingFunctions::DefaultEasing(t)));
    });
    EnableButton();
    // Raised after the flight, with the button on again, so a listener finds the card at rest.
    OnSelectedEvent.Raise(*this);
}

void GetDiseaseView::Deselect(Ref<RectTransform> start) {
    if (!_isSelected) return;
    // Cleared at the start of the return. This is how OnDisable knows that a card switched off on
    // the way must be put back at once.
    _isSelected = false;
    PlayDelayed(_selectAudioClipData);
    DisableButton();
    _move.Start(MoveBack(std::move(start)));
}

Routine GetDiseaseView::MoveBack(Ref<RectTransform> start) {
    // Off the target, which may close under it, and beside its row rather than in its layout.
    if (_parent && _parent->Parent()) GetObject().SetParent(_parent->Parent(), true);
    const Ref<RectTransform> placeholder = _placeholder;
    co_await TweenExtensions::Progress(SelectMoveDuration, [&](float t) {
        // Both ends are measured anew at each step, so the card follows a row that moves. If
        // either end is gone the card stays where it is, and PutBack still finishes the return.
        if (placeholder && start) Place(*start, *placeholder, Clamp01(EasingFunctions::DefaultEasing(t)));
    });
    PutBack();
}

// Sizes the card by width alone, which keeps its proportions. Going from width 100 to 400, halfway
// is 250; a card 200 wide at scale 1 then gets a scale of 1.25.
void GetDiseaseView::Place(const RectTransform& from, const RectTransform& to, float progress) const {
    const engine::Rect a = from.WorldBounds(), b = to.WorldBounds();
    RectTransform& card = Rect();
    // The scale is reset before measuring, or the last step's scale would be counted into the
    // width.
    card.SetLocalScale(1);
    const float unscaledWidth = card.WorldBounds().Width;
    if (unscaledWidth > 0) card.SetLocalScale(glm::mix(a.Width, b.Width, progress) / unscaledWidth);
    card.SetPosition2D(glm::mix(a.Center(), b.Center(), progress));
}

// Ends a return, whether it ran to its end or was cut short.
void GetDiseaseView::PutBack() {
    if (_parent) {
        // The parent comes first, because the index counts among that parent's children.
        GetObject().SetParent(_parent.Get(), true);
        GetObject().SetSiblingIndex(_siblingIndex);
    }
    if (_placeholder) _placeholder->GetObject().Destroy();
    // Cleared as well as destroyed: an empty reference tells Select and OnDisable that no return
    // is pending.
    _placeholder = {};
    Rect().SetLocalScale(1); // back in its row, whose layout gives it its size
    SetPivotWithoutMovement(Rect(), TopLeft);
    EnableButton();
}

void GetDiseaseView::PlayDelayed(AssetRef<AudioClipData> clip) {
    if (!clip) return;
    // The clip is passed as a parameter because a capture would be lost with the temporary lambda
    // before the next frame.
    _sound.Start([](AssetRef<AudioClipData> sound) -> Routine {
        co_await NextFrame();
        AudioManager::PlayAudioClip(sound);
    }(clip));
}

void DiseaseInfoView::Describe(Fields& fields) {
    fields("diseaseTargetRectTransform", _diseaseTargetRectTransform).Required();
    fields("diseaseDescriptionPanel", _diseaseDescriptionPanel).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("cancelButton", _cancelButton).Required();
    fields.Operation("RequestClose", [this] { RequestClose(); });
}

void DiseaseInfoView::Awake() {
    _cancelButton->OnClick.Subscribe(this, &DiseaseInfoView::RequestClose);
    // Starts closed, whatever state the scene was saved in.
    Close();
}

void DiseaseInfoView::Open(const HeroData* /*hero*/, const GetDiseaseView& card) {
    // A card without data leaves the earlier text in place.
    if (card.ViewData()) _diseaseDescriptionPanel->Setup(*card.ViewData());
    _diseaseDescriptionPanel->GetObject().SetActive(true);
    _canvasGroup->GetObject().SetActive(true);
    _fade.Start(FadeGroup(_canvasGroup, 1, InfoFadeDuration));
}

void DiseaseInfoView::Close() {
    CloseFading(_fade, _canvasGroup, InfoFadeDuration);
}

void SelectDiseasePanel::Describe(Fields& fields) {
    fields("diseaseTargetRectTransform", _diseaseTargetRectTransform).Required();
    fields("diseaseDescriptionPanel", _diseaseDescriptionPanel).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("continueButton", _continueButton).Required();
    fields("cancelButton", _cancelButton).Required();
}

void SelectDiseasePanel::Awake() {
    _continueButton->OnClick.Subscribe(this, [this] { SelectConfirmedEvent.Raise(); });
    _cancelButton->OnClick.Subscribe(this, [this] { SelectionCanceledEvent.Raise(); });
    Close();
}

void SelectDiseasePanel::Open(const DiseaseViewData& data) {
    _diseaseDescriptionPanel->Setup(data);
    // Needed at each opening, because Close switches the description off.
    _diseaseDescriptionPanel->GetObject().SetActive(true);
    _canvasGroup->GetObject().SetActive(true);
    _fade.Start(FadeGroup(_canvasGroup, 1, PanelFadeDuration));
}

void SelectDiseasePanel::Close() {
    // The description goes at once, while the rest of the panel fades out around it.
    _diseaseDescriptionPanel->GetObject().SetActive(false);
    CloseFading(_fade, _canvasGroup, PanelFadeDuration);
}

void HeroDeceasesView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("diseaseViews", _diseaseViews);
}

void HeroDeceasesView::Awake() {
    // The index is captured by value, so each slot reports its own position. Empty slots are
    // skipped but still counted, which keeps the positions in line with the list.
    for (int i = 0; i < static_cast<int>(_diseaseViews.size()); ++i)
        if (_diseaseViews[i])
            _diseaseViews[i]->OnButtonClickEvent.Subscribe(this, [this, i] { ShowDiseasesInfoEvent.Raise(i); });
}

void HeroDeceasesView::Setup(const std::vector<AssetRef<BaseDisease>>& diseases) const {
    // Without diseases the whole block is hidden and the slots are left as they were.
    if (diseases.empty()) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    for (size_t i = 0; i < _diseaseViews.size(); ++i) {
        const Ref<HeroDeceaseView>& slot = _diseaseViews[i];
        if (!slot) continue;
        // Slots fill from the front: with 3 slots and 2 diseases, slots 0 and 1 are switched on
        // and slot 2 is off and cannot be pressed.
        if (i < diseases.size()) {
            slot->ForceSetActive();
            slot->EnableButton();
        } else {
            slot->ForceSetInactive();
            slot->DisableButton();
        }
    }
}

} // namespace dravelund
