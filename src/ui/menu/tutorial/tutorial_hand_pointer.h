#pragma once

#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "ui/screens/view_factory.h"

#include <deque>

namespace dravelund {

template <class T>
class IFactory;

// Where a screen wants the pointing hand: under `Root`, sliding from one of its points to another. A screen keeps one
// as its own data, and hides the hand by the same record.
class SimpleHandPointerShowConfig {
public:
    SimpleHandPointerShowConfig() = default;
    SimpleHandPointerShowConfig(float movementDuration, Ref<Transform> root, Ref<Transform> startPoint,
                                Ref<Transform> finishPoint)
        : _movementDuration(movementDuration),
          _root(std::move(root)),
          _startPoint(std::move(startPoint)),
          _finishPoint(std::move(finishPoint)) {}

    void Describe(Fields& fields);
    bool operator==(const SimpleHandPointerShowConfig&) const = default;

    float MovementDuration() const { return _movementDuration; }
    const Ref<Transform>& Root() const { return _root; }
    const Ref<Transform>& StartPoint() const { return _startPoint; }
    const Ref<Transform>& FinishPoint() const { return _finishPoint; }

private:
    float _movementDuration = 1;
    Ref<Transform> _root, _startPoint, _finishPoint;
};

class TutorialHandViewModel : public IViewModel {
public:
    void Show(const SimpleHandPointerShowConfig& config) const { OnShow.Raise(config); }
    void Hide() const { OnHide.Raise(); }

    Event<const SimpleHandPointerShowConfig&> OnShow;
    Event<> OnHide;
};

// The hand: it slides from the start point to the finish again and again, following them if they move.
class TutorialHandView : public BaseView<TutorialHandViewModel> {
public:
    void Describe(Fields& fields) override;
    void SetViewModel(TutorialHandViewModel& viewModel) override;

    void Show(const SimpleHandPointerShowConfig& config);
    void ForceHide();

private:
    void ForceShow(Transform& root, Vec3 position);
    Routine Slide(SimpleHandPointerShowConfig config);

    Ref<GameObject> _root;
    RoutineHandle _slide;
};

class TutorialHandViewFactoryConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    ViewTemplate<TutorialHandViewModel> HandTemplate;
};

class TutorialHandViewFactory final : public IViewFactory<TutorialHandViewModel> {
public:
    TutorialHandViewFactory(IInstantiator& instantiator, TutorialHandViewFactoryConfig& config)
        : _instantiator(instantiator), _tutorialHandViewFactoryConfig(config) {}

    Ref<BaseView<TutorialHandViewModel>> Create(TutorialHandViewModel& viewModel) override;

private:
    IInstantiator& _instantiator;
    TutorialHandViewFactoryConfig& _tutorialHandViewFactoryConfig;
};

// Pointing hands for any screen, kept for reuse: one view for each hand shown at the same time.
class ITutorialHandPointerService {
public:
    virtual ~ITutorialHandPointerService() = default;
    // A record already shown must be hidden before it is shown again.
    virtual void ShowHandPointer(const SimpleHandPointerShowConfig& config) = 0;
    virtual void HideHandPointer(const SimpleHandPointerShowConfig& config) = 0;
};

class TutorialHandPointerService final : public ITutorialHandPointerService {
public:
    TutorialHandPointerService(IFactory<TutorialHandViewModel>& viewModels, IViewFactory<TutorialHandViewModel>& views)
        : _tutorialHandViewModelFactory(viewModels), _tutorialHandViewFactory(views) {}

    void ShowHandPointer(const SimpleHandPointerShowConfig& config) override;
    void HideHandPointer(const SimpleHandPointerShowConfig& config) override;

private:
    struct Hand {
        TutorialHandViewModel* ViewModel;
        Ref<BaseView<TutorialHandViewModel>> View;
    };

    IFactory<TutorialHandViewModel>& _tutorialHandViewModelFactory;
    IViewFactory<TutorialHandViewModel>& _tutorialHandViewFactory;
    std::deque<Hand> _pool;
    std::vector<std::pair<SimpleHandPointerShowConfig, Hand>> _active;
};

} // namespace dravelund
