/*
 * Runs the get-disease screen as a set of coroutines: the container slides in and out, the cards
 * are dealt, and after the choice the others fly back. Show clears the previous deal, makes new
 * cards and starts both the entrance and the dealing. Rows are never animated directly: a
 * placeholder stands in for the card in a row, the card flies between two placeholders under
 * another parent, and on landing it joins the row itself. The first card turned is selected and
 * recorded through the view model, and the panel's confirmation leads back to Hide.
 */
#include "ui/menu/diseases/get_diseases_view.h"

#include "core/utils/easing.h"
#include "core/utils/instantiator.h"
#include "core/utils/rect_transform_extensions.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "meta/diseases/disease_view_data.h"
#include "ui/menu/diseases/disease_cards.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/widgets/diseases_progress_panel.h"
#include "ui/run/popups/heart_view.h"

namespace dravelund {
namespace {

constexpr float FadeDuration = 0.5f;
constexpr float SlideDuration = 0.75f;
constexpr float SlideDrop = 100;
constexpr float CardsStartDelay = 0.2f;
constexpr float StartTilt = 45;
const Vec2 TopLeft{0, 1};

// Where a card flies between two placeholders: their places and on-screen scales.
void PlaceBetween(RectTransform& card, const RectTransform& from, const RectTransform& to, float progress) {
    card.SetPosition(glm::mix(from.Position(), to.Position(), progress));
    const Vec3 scale = glm::mix(from.LossyScale(), to.LossyScale(), progress);
    // The mixed scale is an on-screen one, so the parent's own scale is divided out. Halfway
    // between placeholders at 0.5 and 1 the card should show at 0.75; under a parent scaled 1.5
    // its local scale becomes 0.5.
    const Vec3 parent = card.Parent() ? card.Parent()->LossyScale() : Vec3(1);
    card.SetLocalScale(scale / parent);
}

void Tilt(RectTransform& card, float degrees) {
    card.SetLocalRotation(RotationZ(glm::radians(degrees)));
}

void DestroyPlaceholder(const Ref<RectTransform>& placeholder) {
    if (!placeholder) return;
    // Switched off first, so it is already inactive whenever the destruction itself takes effect.
    placeholder->GetObject().SetActive(false);
    placeholder->GetObject().Destroy();
}

} // namespace

void GetDiseasesView::Describe(Fields& fields) {
    fields("showCardDuration", _showCardDuration).AtLeast(0);
    fields("delayBetweenShowCard", _delayBetweenShowCard).AtLeast(0);
    fields("rootCanvasGroup", _rootCanvasGroup).Required();
    fields("viewContainer", _viewContainer).Required();
    fields("diseasesContainer", _diseasesContainer).Required();
    fields("startDiseasesContainer", _startDiseasesContainer).Required();
    fields("root", _root).Required();
    fields("selectDiseasePanel", _selectDiseasePanel).Required();
    fields("diseasesProgressPanel", _diseasesProgressPanel).Required();
    fields("heartView", _heartView).Required();
    fields("cardTemplate", _cardTemplate).Required();
    fields("placeholderTemplate", _placeholderTemplate).Required();
    fields("viewDataDictionary", _viewDataDictionary);
}

void GetDiseasesView::Inject(Container& services) {
    services.Inject(_instantiator, _context);
    _heartViewModel = std::make_unique<HeartViewModel>();
    _heartView->SetViewModel(*_heartViewModel);
}

void GetDiseasesView::SetViewModel(GetDiseasesViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    // Read once, before any animation has moved the container. Exit leaves it SlideDrop lower, so
    // an entrance that started from the current position would sink by 100 at each showing.
    _containerRest = _viewContainer->LocalPosition();
    // Both templates stay inactive; copies are switched on one by one after they are made.
    _cardTemplate->GetObject().SetActive(false);
    _placeholderTemplate->GetObject().SetActive(false);
    viewModel.OnShowRequestedEvent.Subscribe(this, &GetDiseasesView::Show);
    viewModel.OnHideRequestedEvent.Subscribe(this, &GetDiseasesView::Hide);
    // Confirmation goes through the view model, whose hide event comes back to Hide here, so there
    // is one way to close the screen.
    _selectDiseasePanel->SelectConfirmedEvent.Subscribe(this, [this] { ViewModel().Hide(); });
    _diseasesProgressPanel->SetViewModel(viewModel.ProgressViewModel);
}

void GetDiseasesView::OnDestroy() {
    // A view destroyed before Exit has finished still gives the lock back; otherwise whoever waits
    // for it, as Entrance does, would go on waiting.
    if (_holdsLock && _context) _context->DisableNotificationLock();
}

void GetDiseasesView::Show(const HeroData& /*hero*/, AssetRef<SkinData> /*skin*/,
                           const IDeceaseService::Diseases& diseases) {
    // Allows one choice again for the new hand.
    _isFirstUnlockedDisease = true;
    _root->SetActive(true);
    DealCards(diseases);
    StartRoutine(Entrance());
}

void GetDiseasesView::Hide() {
    StartRoutine(Exit());
}

Routine GetDiseasesView::Entrance() {
    // Transparent and of zero width while it waits below for another holder to release the
    // notification lock.
    _rootCanvasGroup->SetAlpha(0);
    _viewContainer->SetLocalScale(Vec3(0, 1, 1));
    co_await WaitWhile([context = _context] { return context && context->OverlayNotificationLock().Value(); });
    _context->EnableNotificationLock();
    // Remembers that this view took the lock, so that it releases no one else's.
    _holdsLock = true;
    const Ref<CanvasGroup> group = _rootCanvasGroup;
    const Ref<RectTransform> container = _viewContainer;
    const Vec3 rest = _containerRest, below = rest - Vec3(0, SlideDrop, 0);
    // Not awaited: the fade runs beside the slide and ends at 0.5 s, while the slide goes on to
    // 0.75 s. The lambda therefore copies its Refs instead of referring to this routine's locals.
    StartRoutine(TweenExtensions::Progress(FadeDuration, [group](float t) { group->SetAlpha(t); }));
    co_await TweenExtensions::Progress(SlideDuration, [container, rest, below](float t) {
        const float e = EasingFunctions::DefaultEasing(t);
        container->SetLocalPosition(glm::mix(below, rest, e));
        container->SetLocalScale(Vec3(glm::mix(0.f, 1.f, e), 1, 1));
    });
}

Routine GetDiseasesView::Exit() {
    const Ref<CanvasGroup> group = _rootCanvasGroup;
    const Ref<RectTransform> container = _viewContainer;
    const Vec3 start = container->LocalPosition(), below = start - Vec3(0, SlideDrop, 0);
    StartRoutine(TweenExtensions::Progress(FadeDuration, [group](float t) { group->SetAlpha(1 - t); }));
    co_await TweenExtensions::Progress(SlideDuration, [container, start, below](float t) {
        // The entrance's curve played backwards: the mix begins at the start position and moves
        // towards the lower one as the width shrinks with it.
        const float e = EasingFunctions::DefaultEasing(1 - t);
        container->SetLocalPosition(glm::mix(below, start, e));
        container->SetLocalScale(Vec3(e, 1, 1));
    });
    // Waits for the slide, the longer of the two animations, so neither is cut short.
    _root->SetActive(false);
    // The exchange clears the flag, so OnDestroy won't release the lock a second time.
    if (std::exchange(_holdsLock, false)) _context->DisableNotificationLock();
}

void GetDiseasesView::ClearCards() {
    for (const Ref<GetDiseaseView>& card : _activeDiseases)
        if (card) card->GetObject().Destroy();
    // Entries stay in _slots after a flight has ended, so this list covers landed, flying and
    // returned cards alike.
    for (const Slot& slot : _slots) {
        DestroyPlaceholder(slot.Target);
        DestroyPlaceholder(slot.Start);
    }
    _activeDiseases.clear();
    _slots.clear();
    _selectedDiseaseView = {};
}

Ref<RectTransform> GetDiseasesView::NewPlaceholder(RectTransform& row, int index) const {
    const Ref<RectTransform> placeholder = _instantiator->Instantiate(_placeholderTemplate, &row);
    placeholder->GetObject().SetActive(true);
    placeholder->GetObject().SetSiblingIndex(index);
    // PlaceBetween copies pivot positions, so placeholders and cards need the same pivot, or a
    // card would land shifted from its place.
    SetPivotWithoutMovement(*placeholder, TopLeft);
    return placeholder;
}

void GetDiseasesView::DealCards(const IDeceaseService::Diseases& diseases) {
    ClearCards();
    for (int i = 0; i < static_cast<int>(diseases.size()); ++i) {
        const AssetRef<BaseDisease>& disease = diseases[i];
        const AssetRef<DiseaseViewData> data = _viewDataDictionary.At(disease);
        _slots.push_back({NewPlaceholder(*_diseasesContainer, i), NewPlaceholder(*_startDiseasesContainer, i)});
        // The card starts under the root, outside both rows, where the two placeholders hold its
        // places.
        const Ref<GetDiseaseView> card = _instantiator->Instantiate(_cardTemplate, &_root->GetTransform());
        card->GetObject().SetActive(true);
        card->Setup(disease, data, false);
        card->OnRequestUnlockEvent.Subscribe(this, &GetDiseasesView::OnUnlockRequested);
        card->OnRequestSelectEvent.Subscribe(this, &GetDiseasesView::SelectCard);
        SetPivotWithoutMovement(card->Rect(), TopLeft);
        // With the start placeholder at both ends the mix gives its place and scale whatever the
        // progress.
        PlaceBetween(card->Rect(), *_slots.back().Start, *_slots.back().Start, 1);
        Tilt(card->Rect(), StartTilt);
        _activeDiseases.push_back(card);
    }
    StartRoutine(CardsEntrance());
}

Routine GetDiseasesView::CardsEntrance() {
    SetButtons(false);
    co_await WaitForSeconds(CardsStartDelay);
    for (int i = 0; i < static_cast<int>(_activeDiseases.size()); ++i) {
        // Flights overlap, since only the delay between them is awaited. With the default values,
        // three cards set off at 0.2, 0.32 and 0.44 s and each flies for 0.45 s.
        StartRoutine(CardFlight(i));
        co_await WaitForSeconds(_delayBetweenShowCard);
    }
    SetButtons(true);
}

Routine GetDiseasesView::CardFlight(int index) {
    const Ref<GetDiseaseView> card = _activeDiseases.at(index);
    // A copy, because _slots can grow or be cleared while this routine is suspended, which would
    // leave a reference dangling.
    const Slot slot = _slots.at(index);
    // Capturing by reference works here because the tween is awaited, so the locals outlive it.
    co_await TweenExtensions::Progress(_showCardDuration, [&](float t) {
        if (!card || !slot.Start || !slot.Target) return;
        // Squaring makes the flight start slowly: at half the time e is 0.25, so the card has
        // covered a quarter of the way and is still tilted by 33.75 degrees.
        const float e = std::min(t * t, 1.f);
        PlaceBetween(card->Rect(), *slot.Start, *slot.Target, e);
        Tilt(card->Rect(), StartTilt * (1 - e));
    });
    if (!card) co_return;
    // Leaves the row before it is destroyed, so it takes up no place there when the card moves in
    // at the same index.
    if (slot.Target) slot.Target->GetObject().SetParent(_root.Get(), true);
    DestroyPlaceholder(slot.Target);
    DestroyPlaceholder(slot.Start);
    card->GetObject().SetParent(&_diseasesContainer->GetObject(), true);
    card->GetObject().SetSiblingIndex(index);
}

void GetDiseasesView::OnUnlockRequested(GetDiseaseView& card) {
    // The first press gets through and clears the flag; later requests to turn a card are ignored
    // until the next Show.
    if (!std::exchange(_isFirstUnlockedDisease, false)) return;
    card.Unlock();
    StartRoutine(ReturnOthers(Ref<GetDiseaseView>(&card)));
    SelectCard(card);
    // Recorded now and not on confirmation, so the progress count changes while the panel is still
    // open.
    ViewModel().SelectedGameDisease(*card.Disease());
}

Routine GetDiseasesView::ReturnOthers(Ref<GetDiseaseView> chosen) {
    std::vector<Ref<GetDiseaseView>> others;
    // Reversed, so the card dealt last flies back first.
    for (const Ref<GetDiseaseView>& card : _activeDiseases | std::views::reverse)
        if (card && card != chosen) others.push_back(card);
    // Disabled before the pause, so none of them can be pressed while it waits for its turn to
    // fly.
    for (const Ref<GetDiseaseView>& card : others)
        card->DisableButton();
    co_await WaitForSeconds(CardsStartDelay);
    for (const Ref<GetDiseaseView>& card : others) {
        if (card) StartRoutine(CardReturn(card, card->GetObject().SiblingIndex()));
        co_await WaitForSeconds(_delayBetweenShowCard);
    }
    // The returned cards can be pressed again, but OnUnlockRequested turns their requests away.
    SetButtons(true);
}

Routine GetDiseasesView::CardReturn(Ref<GetDiseaseView> card, int index) {
    const Ref<RectTransform> start = NewPlaceholder(*_startDiseasesContainer, index);
    const Ref<RectTransform> target = NewPlaceholder(*_diseasesContainer, index);
    _slots.push_back({target, start}); // The target one keeps the neighbours in their places.
    SetPivotWithoutMovement(card->Rect(), TopLeft);
    GameObject* startParent = _startDiseasesContainer->GetObject().Parent();
    // Out of the row for the flight; the root serves when the start row has no parent.
    card->GetObject().SetParent(startParent ? startParent : _root.Get(), true);
    // The placeholders have just joined their rows, so their positions are first read a frame
    // later.
    co_await NextFrame();
    co_await TweenExtensions::Progress(_showCardDuration, [&](float t) {
        if (!card || !start || !target) return;
        const float e = std::min(t * t, 1.f);
        PlaceBetween(card->Rect(), *target, *start, e);
        Tilt(card->Rect(), StartTilt * e);
    });
    // The target placeholder stays behind in its row until ClearCards finds it through _slots.
    DestroyPlaceholder(start);
    if (!card) co_return;
    card->GetObject().SetParent(&_startDiseasesContainer->GetObject(), true);
    card->GetObject().SetSiblingIndex(index);
}

// Serves both the first turn, which calls it directly, and a later press on a face-up card.
void GetDiseasesView::SelectCard(GetDiseaseView& card) {
    if (card.ViewData()) _selectDiseasePanel->Open(*card.ViewData());
    _selectedDiseaseView = Ref<GetDiseaseView>(&card);
    card.Select(_selectDiseasePanel->DiseaseTargetRectTransform());
}

void GetDiseasesView::SetButtons(bool enabled) const {
    for (const Ref<GetDiseaseView>& card : _activeDiseases)
        if (card) enabled ? card->EnableButton() : card->DisableButton();
}

} // namespace dravelund
