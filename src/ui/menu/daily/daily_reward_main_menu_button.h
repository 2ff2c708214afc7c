#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {

class IDailyRewardService;
struct MainMenuMasksContext;
class MaskedAreaView;
class NotificationCircleView;

// The hub's daily-rewards button: a dot while today's reward waits, looked at again after each claim.
class DailyRewardMainMenuButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Shown locked by the hub until the guided steps open the daily rewards.
    const dravelund::LockedView& LockedView() const { return _lockedView; }

    Event<> ClickedEvent;

private:
    void Start() override;
    void UpdateNotificationCircle() const;

    Ref<engine::Button> _button;
    Ref<NotificationCircleView> _notificationCircleView;
    dravelund::LockedView _lockedView;
    Ref<MaskedAreaView> _maskedAreaView;
    Ref<IDailyRewardService> _dailyRewards;
    Ref<MainMenuMasksContext> _masks;
};

} // namespace dravelund
