#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace dravelund {

// Offered after a death: a revive while the countdown runs, and the way out when it has run out.
class RevivePanel : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowOptions(bool showRevive);
    void HideOptions() { _root->SetActive(false); }
    void HandleReviveButtonClick();

    Event<> ReviveEvent, TryAgainEvent, ExitEvent;

private:
    void Awake() override;
    Routine FadeInArt();
    Routine RunButtons(bool showRevive);
    void ScaleReviveButton(float scale) const;

    Ref<GameObject> _root;
    Ref<CanvasGroup> _artGroup;
    Ref<Button> _reviveButton;
    Ref<GameObject> _reviveAdIcon, _reviveMidasIcon;
    Ref<RectTransform> _timerRect;
    float _delayBeforeExitButton = 3;
    bool _didClickRevive = false;
};

} // namespace dravelund
