#pragma once

#include "engine/base/color.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/story/story_progress_popup.h"
#include "ui/run/results/result_detail_screens.h"

namespace dravelund {

class ImageSheetAnimator;

// One stage of a hero's story in the pop-up: its number, lit while its reward waits, dark until it is reached.
// The pop-up's close button, which can be made to look and be inactive: then it ignores presses.
class ClosePopupButton : public Component {
public:
    void Describe(Fields& fields) override;

    void ForceSetActive();
    void ForceSetInactive();
    bool IsActive() const { return _isActive; }

    Event<> OnButtonClickEvent;

private:
    void Awake() override;

    bool _isActive = true;
    Color _activeColor{1, 1, 1, 1}, _inactiveColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Button> _button;
    Ref<Image> _image;
};

class StageProgressPartView : public GuiStageProgressPart {
public:
    void Describe(Fields& fields) override;

    void Setup(int partNumber, bool isRewardReceived, bool rewardIsLocked);
    void SetRewardLocked(bool isLocked) const;
    void SetGodRays(bool isActive) const { SetState(isActive); }

    Event<int> OnButtonClickEvent;

private:
    void Awake() override;

    Color _backgroundLockedColor{0, 0, 0, 0}, _backgroundUnlockedColor{1, 1, 1, 1};
    Ref<Button> _button;
    Ref<Image> _background;
    Ref<Label> _numberLabel;
    int _partNumber = 0;
};

// The hero and the stages of his story, over a dimmed menu.
class StoryModeProgressPopupView : public BaseView<StoryModeProgressViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;

private:
    void Awake() override;
    void Show();
    void Hide();
    Routine Animate(Color color, float scale, float duration, bool thenHide);

    float _showDuration = 0.15f, _hideDuration = 0.15f;
    Color _shownColor{0, 0, 0, 0.5f}, _hiddenColor{0, 0, 0, 0};
    float _shownScale = 1, _hiddenScale = 0.8f;
    Ref<GameObject> _root;
    Ref<Image> _background;
    Ref<Transform> _popup;
    std::vector<Ref<StageProgressPartView>> _stageParts;
    Ref<Button> _closeButton;
    Ref<ImageSheetAnimator> _characterAnimator;
    RoutineHandle _animation;
};

} // namespace dravelund
