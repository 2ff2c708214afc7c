#pragma once

#include "core/events/gui_events.h"
#include "core/utils/factory.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "engine/scene/template.h"
#include "kit/animation/image_sheet_animator.h"
#include "ui/screens/view_factory.h"

namespace dravelund {

// One stage of the run on the map: an eye that is shut, opening, or open.
class StageCompletionMapElement : public Component {
public:
    void Describe(Fields& fields) override;

    void SetFinishedState() const;
    void SetNotFinishedState() const;
    void ShowFinishedAnimation() const;

private:
    Ref<ImageSheetAnimator> _eyeMonoSheetAnimator;
    AssetRef<SheetAnimationSo> _eyeUnlockAnimationSo;
};

class StageCompletionMapViewModel : public IViewModel {
public:
    void Setup(int totalStagesCount, int completedStagesCount) {
        TotalStagesCount = totalStagesCount;
        CompletedStagesCount = completedStagesCount;
    }

    int TotalStagesCount = 0;
    int CompletedStagesCount = 0; // The stage just left, from 1.
};

// How far the run has come, shown as the hero leaves a stage: a row of markers with links between them.
class StageCompletionMapView : public BaseView<StageCompletionMapViewModel> {
public:
    void Describe(Fields& fields) override;
    // Builds the row, and keeps nothing of the view model.
    void SetViewModel(StageCompletionMapViewModel& viewModel) override;

private:
    Ref<Transform> _elementsRoot;
    Template<StageCompletionMapElement> _elementPrefab;
    Template<> _connectorPrefab;
};

// Each map event of a frame after the first is left unshown. The map outlives the scene's unloading, and goes
// `Duration` seconds after it came.
class HandleShowStageCompletionMapEventSystem : public System {
public:
    HandleShowStageCompletionMapEventSystem(IFactory<StageCompletionMapViewModel>& vmFactory,
                                            IViewFactory<StageCompletionMapViewModel>& viewFactory)
        : _vmFactory(vmFactory), _viewFactory(viewFactory) {}

    void Run() override;

private:
    Filter<ShowStageCompletionMapEvent> _filter{World()};
    IFactory<StageCompletionMapViewModel>& _vmFactory;
    IViewFactory<StageCompletionMapViewModel>& _viewFactory;
};

} // namespace dravelund
