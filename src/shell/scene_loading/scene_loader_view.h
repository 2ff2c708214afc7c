#pragma once

#include "engine/ui/canvas_group.h"
#include "shell/scene_loading/progress_bar.h"

namespace dravelund {

class ILoadingCaption;

// What covers the screen while scenes change: black in dim mode, a picture in art mode. The mode stays until it is set.
class SceneLoaderView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetArtMode() { _showArt = true; }
    void SetDimMode() { _showArt = false; }
    // The next dim-in starts from opaque black.
    void SetDoNotDimInFlag() { _doNotDimInFlag = true; }

    void EnableCanvas() const { _canvas->SetActive(true); }
    void DisableCanvas() const { _canvas->SetActive(false); }
    ProgressBar& GetProgressBar() const { return *_progressBar; }
    void ShowProgressBar();
    void HideProgressBar();

    // Each stops the other. Await the handle for its end.
    RoutineHandle DimIn() { return Dim(Cover()); }
    RoutineHandle DimOut() { return Dim(Uncover()); }

private:
    void Start() override { DimOut(); }

    RoutineHandle Dim(Routine routine);
    Routine Cover();
    Routine Uncover();
    Routine FadeBlack();
    void SlideProgressBar(float from, float to);

    Ref<GameObject> _canvas, _root;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _blackDimImage;
    Ref<ProgressBar> _progressBar;
    Ref<Transform> _progressBarVisiblePosition, _progressBarHiddenPosition;
    Ref<ILoadingCaption> _heroNarrativeThoughtLabel;
    bool _showArt = false;
    bool _doNotDimInFlag = false;
    RoutineHandle _dimming, _sliding;
};

} // namespace dravelund
