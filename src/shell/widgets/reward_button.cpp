/*
 * Shows the gold before and after an offer, and passes the button's clicks on through its own
 * event. Making or withdrawing the offer switches the button's response and the gold group
 * together.
 */
#include "shell/widgets/reward_button.h"

#include "engine/base/format.h"
#include "engine/scene/template.h"

namespace dravelund {

void RewardButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("goldChangeGroup", _goldChangeGroup).Required();
    fields("goldChangeWasLabel", _goldChangeWasLabel).Required();
    fields("goldChangeBecameLabel", _goldChangeBecameLabel).Required();
    fields("adIcon", _adIcon).Required();
}

void RewardButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnButtonClick.Raise(); });
}

void RewardButton::SetGoldValues(int was, int became) {
    _goldChangeWasLabel->SetText(Format("<sprite=0> {0}", was));
    _goldChangeBecameLabel->SetText(Format("<sprite=1> {0}", became));
}

void RewardButton::SetOffered(bool offered) {
    // Without an offer the button stays where it is and only stops responding.
    _button->SetInteractable(offered);
    _goldChangeGroup->SetActive(offered);
}

} // namespace dravelund
