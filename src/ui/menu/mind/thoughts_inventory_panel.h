#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "meta/hero/thoughts_inventory.h"

// The paged list of a mind's thoughts, and the hand that shows the first move out of it.
namespace dravelund {

namespace engine {
class ParticleSystem;
}
class DraggableThoughtView;
class IInstantiator;
struct MindScreenContext;

class ThoughtsPageIndicator : public Component {
public:
    void Describe(Fields& fields) override;
    void SetActiveView(bool shown);

private:
    Ref<Transform> _activeView;
};

class MindInventoryThoughtView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(ThoughtPtr thought);
    const ThoughtPtr& Thought() const { return _thought; }

private:
    void OnDestroy() override;
    void StopEffect() const;

    Ref<Image> _icon, _rarityIcon;
    Ref<DraggableThoughtView> _draggableThoughtView;
    Ref<ParticleSystem> _narrativeWasNotUnlockedParticleSystem;
    ThoughtPtr _thought;
};

class ThoughtsInventoryPanel : public Component, public HoverHandler {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Keeps the page shown. The inventory is kept as long as the mind or merger that holds it.
    void Setup(Ref<ThoughtsInventory> inventory);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    int CurrentPage() const { return _currentPageIdx; }
    int TotalPages() const { return _totalPages; }
    const std::vector<Ref<MindInventoryThoughtView>>& Elements() const { return _activeElements; }

    // After every refresh of the listing.
    Event<> ChangedEvent;

private:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();
    void Refresh();
    void TurnPage(int by);

    Ref<MindInventoryThoughtView> _elementTemplate;
    Ref<Transform> _elementsRoot;
    int _elementsPerPage = 1;
    Ref<Button> _nextPageButton, _previousPageButton;
    Ref<Transform> _pageIndicatorsRoot;
    Ref<ThoughtsPageIndicator> _pageIndicatorTemplate;
    int _currentPageIdx = 0;
    int _totalPages = 1;
    std::vector<Ref<MindInventoryThoughtView>> _activeElements;
    std::vector<Ref<ThoughtsPageIndicator>> _pageIndicators;
    Ref<IInstantiator> _instantiator;
    Ref<MindScreenContext> _mindScreenContext;
    Ref<ThoughtsInventory> _inventory;
};

// A hand that moves to and fro between two marks, to show the first drag.
class ThoughtMoveTutorialHand : public Component {
public:
    void Describe(Fields& fields) override;

    void StartTutorial();
    void StopTutorial();

private:
    Routine Move();

    Ref<Transform> _from, _to;
    float _moveDuration = 1;
};

} // namespace dravelund
