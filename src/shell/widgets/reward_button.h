#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace dravelund {

// The result screen's offer of more gold. The labels' sprites 0 and 1 are the coins before and after.
class RewardButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetGoldValues(int was, int became);
    void Enable() { SetOffered(true); }
    void Disable() { SetOffered(false); }
    void ForceShow() { GetObject().SetActive(true); }
    void ForceHide() { GetObject().SetActive(false); }

    Event<> OnButtonClick;

private:
    void Awake() override;
    void OnEnable() override { _adIcon->SetActive(false); }
    void SetOffered(bool offered);

    Ref<Button> _button;
    Ref<GameObject> _goldChangeGroup;
    Ref<Label> _goldChangeWasLabel, _goldChangeBecameLabel;
    Ref<GameObject> _adIcon;
};

} // namespace dravelund
