/*
 * Lists the thoughts of an inventory in pages, sorted by colour, and animates the page indicators
 * and a tutorial hand. ThoughtsInventoryPanel subscribes to its inventory in Setup; an added or
 * removed thought and a turned page all end in Refresh, which destroys the elements and indicators
 * and builds them anew from the templates. Each element hands its thought to a draggable view, and
 * the panel tells the drag handler when the pointer enters or leaves it, so that a drop on the
 * list is recognised. Refresh reads the inventory unchecked and so needs Setup first.
 */
#include "ui/menu/mind/thoughts_inventory_panel.h"

#include "core/utils/coroutine_runner.h"
#include "core/utils/easing.h"
#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/mind/thought_drag.h"

#include <algorithm>

namespace dravelund {
namespace {

constexpr float IndicatorSeconds = 0.25f;
constexpr float EffectDelaySeconds = 0.25f;

// The element may be gone by then: a refresh rebuilds them all.
Routine PlayAfterDelay(Ref<ParticleSystem> effect) {
    co_await WaitForSeconds(EffectDelaySeconds);
    if (effect) effect->Play();
}

// By the number of their colours; equal colours keep their order.
std::vector<ThoughtPtr> SortedByColor(const std::vector<ThoughtPtr>& thoughts) {
    // The index is the second sort key, which makes a plain sort keep equal colours in order:
    // colours 4, 1, 4 become (1,1), (4,0), (4,2), so the second thought comes first and the other
    // two follow as they were.
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(thoughts.size());
    for (std::size_t idx = 0; idx < thoughts.size(); ++idx)
        order.emplace_back(static_cast<int>(thoughts[idx]->Colors), idx);
    std::ranges::sort(order);
    std::vector<ThoughtPtr> sorted;
    sorted.reserve(order.size());
    for (const auto& [color, idx] : order)
        sorted.push_back(thoughts[idx]);
    return sorted;
}

} // namespace

void ThoughtsPageIndicator::Describe(Fields& fields) {
    fields("activeView", _activeView).Required();
}

void ThoughtsPageIndicator::SetActiveView(bool shown) {
    const Vec3 target(shown ? 1.0f : 0.0f);
    // Ends an earlier tween, which would go on setting the scale against this one.
    StopAllRoutines();
    // An inactive indicator takes its final scale at once, without a tween.
    if (!GetObject().ActiveInHierarchy()) return _activeView->SetLocalScale(target);
    // Starting from the present scale lets an interrupted tween turn round without a jump.
    const Vec3 from = _activeView->LocalScale();
    StartRoutine(TweenExtensions::Progress(IndicatorSeconds, [view = _activeView, from, target](float t) {
        view->SetLocalScale(LerpUnclamped(from, target, EasingFunctions::DefaultEasing(t)));
    }));
}

void MindInventoryThoughtView::Describe(Fields& fields) {
    fields("icon", _icon).Required();
    fields("rarityIcon", _rarityIcon).Required();
    fields("draggableThoughtView", _draggableThoughtView).Required();
    fields("narrativeWasNotUnlockedParticleSystem", _narrativeWasNotUnlockedParticleSystem);
}

void MindInventoryThoughtView::Setup(ThoughtPtr thought) {
    // A view set up again must stop listening to its former thought, whose unlocking would
    // otherwise stop the effect of the new one.
    if (_thought) _thought->NarrativeUnlockedEvent.Unsubscribe(this);
    _thought = std::move(thought);
    // The thought must not be null: from here on it is read unchecked.
    _thought->NarrativeUnlockedEvent.Subscribe(this, [this] { StopEffect(); });
    _icon->SetSprite(_thought->Icon);
    _rarityIcon->SetSprite(_thought->RarityIcon);
    _draggableThoughtView->Setup(_thought);
    // Started on the shared runner and not on this view, which a refresh may destroy during the
    // wait.
    if (!_thought->DidUnlockNarrative && _narrativeWasNotUnlockedParticleSystem)
        CoroutineRunner::Instance().StartRoutine(PlayAfterDelay(_narrativeWasNotUnlockedParticleSystem));
}

void MindInventoryThoughtView::StopEffect() const {
    if (_narrativeWasNotUnlockedParticleSystem) _narrativeWasNotUnlockedParticleSystem->Stop();
}

void MindInventoryThoughtView::OnDestroy() {
    if (_thought) _thought->NarrativeUnlockedEvent.Unsubscribe(this);
}

void ThoughtsInventoryPanel::Describe(Fields& fields) {
    fields("elementTemplate", _elementTemplate).Required();
    fields("elementsRoot", _elementsRoot).Required();
    // Refresh divides by this number, so it must not be zero.
    fields("elementsPerPage", _elementsPerPage).AtLeast(1);
    fields("nextPageButton", _nextPageButton).Required();
    fields("previousPageButton", _previousPageButton).Required();
    fields("pageIndicatorsRoot", _pageIndicatorsRoot).Required();
    fields("pageIndicatorTemplate", _pageIndicatorTemplate).Required();
}

void ThoughtsInventoryPanel::Inject(Container& services) {
    services.Inject(_instantiator, _mindScreenContext);
}

void ThoughtsInventoryPanel::Start() {
    _elementTemplate->GetObject().SetActive(false);
    _pageIndicatorTemplate->GetObject().SetActive(false);
    _nextPageButton->OnClick.Subscribe(this, [this] { TurnPage(1); });
    _previousPageButton->OnClick.Subscribe(this, [this] { TurnPage(-1); });
}

void ThoughtsInventoryPanel::Unsubscribe() {
    if (!_inventory) return;
    _inventory->ThoughtAddedEvent.Unsubscribe(this);
    _inventory->ThoughtRemovedEvent.Unsubscribe(this);
}

void ThoughtsInventoryPanel::Setup(Ref<ThoughtsInventory> inventory) {
    // Leaves the former inventory first, so that its changes no longer rebuild this list. The page
    // index is kept.
    Unsubscribe();
    _inventory = std::move(inventory);
    _inventory->ThoughtAddedEvent.Subscribe(this, [this] { Refresh(); });
    _inventory->ThoughtRemovedEvent.Subscribe(this, [this] { Refresh(); });
    Refresh();
}

// The previous button goes back from any page but the first, also from one that lies past the end.
void ThoughtsInventoryPanel::TurnPage(int by) {
    // With 3 pages, the next button works on pages 0 and 1 and stops at 2.
    const bool allowed = by > 0 ? _currentPageIdx < _totalPages - 1 : _currentPageIdx != 0;
    if (!allowed || !_inventory) return;
    _currentPageIdx += by;
    Refresh();
}

void ThoughtsInventoryPanel::Refresh() {
    const std::vector<ThoughtPtr> thoughts = SortedByColor(_inventory->Thoughts());

    for (const Ref<ThoughtsPageIndicator>& indicator : _pageIndicators)
        if (indicator) indicator->GetObject().Destroy();
    _pageIndicators.clear();
    // A full last page is followed by an empty one.
    _totalPages = static_cast<int>(thoughts.size()) / _elementsPerPage + 1;
    for (int page = 0; page < _totalPages; ++page) {
        const Ref<ThoughtsPageIndicator> indicator =
            _instantiator->Instantiate(_pageIndicatorTemplate, _pageIndicatorsRoot.Get());
        // Switched on before SetActiveView, which animates only within an active hierarchy.
        indicator->GetObject().SetActive(true);
        indicator->SetActiveView(page == _currentPageIdx);
        _pageIndicators.push_back(indicator);
    }
    _nextPageButton->SetInteractable(_currentPageIdx < _totalPages - 1);
    _previousPageButton->SetInteractable(_currentPageIdx != 0);

    for (const Ref<MindInventoryThoughtView>& element : _activeElements)
        if (element) element->GetObject().Destroy();
    _activeElements.clear();
    // With 20 thoughts and 8 to a page there are 20 / 8 + 1 = 3 pages; page 2 runs from 16 to
    // min(24, 20) = 20 and shows four. If removals leave the page index past the end, `first` is
    // not below `end` and no element is built.
    const int first = _currentPageIdx * _elementsPerPage;
    const int end = std::min(first + _elementsPerPage, static_cast<int>(thoughts.size()));
    for (int idx = first; idx < end; ++idx) {
        const Ref<MindInventoryThoughtView> element = _instantiator->Instantiate(_elementTemplate, _elementsRoot.Get());
        element->GetObject().SetActive(true);
        element->Setup(thoughts[idx]);
        _activeElements.push_back(element);
    }
    // Raised last, so that listeners find the new elements already listed.
    ChangedEvent.Raise();
}

void ThoughtsInventoryPanel::OnPointerEnter(const PointerEvent&) {
    if (_mindScreenContext->ThoughtDragHandler)
        _mindScreenContext->ThoughtDragHandler->SetPointerOverInventory(*this, true);
}

void ThoughtsInventoryPanel::OnPointerExit(const PointerEvent&) {
    if (_mindScreenContext->ThoughtDragHandler)
        _mindScreenContext->ThoughtDragHandler->SetPointerOverInventory(*this, false);
}

void ThoughtMoveTutorialHand::Describe(Fields& fields) {
    fields("from", _from).Required();
    fields("to", _to).Required();
    fields("moveDuration", _moveDuration).Positive();
}

void ThoughtMoveTutorialHand::StartTutorial() {
    GetObject().SetActive(true);
    StartRoutine(Move());
}

void ThoughtMoveTutorialHand::StopTutorial() {
    // Move loops without end, so stopping the routines is what ends it.
    StopAllRoutines();
    GetObject().SetActive(false);
}

Routine ThoughtMoveTutorialHand::Move() {
    const Ref<Transform> hand = &GetTransform();
    // The first leg goes from wherever the hand is to `_from`, the next to `_to`, and so on in
    // turn; each is given `_moveDuration`, whatever its length.
    for (bool toFrom = true;; toFrom = !toFrom) {
        // Both ends are read anew for each leg, so an endpoint that has moved is picked up by the
        // next one.
        const Vec3 start = hand->Position();
        const Vec3 target = (toFrom ? _from : _to)->Position();
        co_await TweenExtensions::Progress(_moveDuration, [hand, start, target](float t) {
            hand->SetPosition(LerpUnclamped(start, target, EasingFunctions::DefaultEasing(t)));
        });
    }
}

} // namespace dravelund
