/*
 * Holds the waits and highlights from which the guided unlocks are built. They are coroutines that
 * a step awaits one after another, and they keep clear of other overlays through the context's
 * notification lock. Cards and masks can vanish while a routine is suspended, so each is tested
 * again after the wait before it is used.
 */
#include "ui/menu/tutorial/base_meta_tutorial_step.h"

#include "core/utils/instantiator.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"

namespace dravelund {

BaseMetaTutorialStep::BaseMetaTutorialStep(const MetaTutorialServices& services)
    : _context(services.Context),
      _stateMachine(services.StateMachine),
      _masks(services.Masks),
      _registry(services.Registry),
      _storage(services.Storage),
      _mainMenuViewModel(services.MainMenuViewModel),
      _instantiator(services.Instantiator) {}

UserTutorialProgressionData& BaseMetaTutorialStep::Progression() const {
    return _storage.User().Data().TutorialProgressionData;
}

Routine BaseMetaTutorialStep::WaitForFeatureView(Template<FeatureUnlockView> card, bool holdLock) {
    // Polls once a second. Nothing suspends between the last check and the taking of the lock
    // below, so no other waiting routine can resume in between.
    while (_context.OverlayNotificationLock().Value())
        co_await WaitForSeconds(1);
    const Ref<FeatureUnlockView> view =
        _instantiator.Instantiate(Ref<FeatureUnlockView>(card), &_context.OverlayCanvas().GetTransform());
    if (holdLock) _context.EnableNotificationLock();
    // Ends when the card is deactivated as well as when it is destroyed, so either way of closing
    // it lets the step go on.
    co_await WaitWhile([view] { return view && view->GetObject().ActiveSelf(); });
    if (holdLock) _context.DisableNotificationLock();
}

Routine BaseMetaTutorialStep::ShowMaskUntil(Ref<MaskedAreaView> mask, std::function<bool()> condition) {
    if (!mask) {
        Log::Error("A highlight that the tutorial needs is not registered");
        // Without a mask the condition is still awaited, so the caller's next step does not come
        // early.
        co_await WaitUntil(std::move(condition));
        co_return;
    }
    mask->Show();
    co_await WaitUntil(std::move(condition));
    if (mask) mask->Hide();
}

Routine BaseMetaTutorialStep::ShowUntilTrigger(Ref<MaskedAreaView> mask, float maxDuration) {
    if (!mask) {
        Log::Error("A highlight that the tutorial needs is not registered");
        // Returns at once, unlike ShowMaskUntil: with no mask there is no trigger to wait for.
        co_return;
    }
    auto triggered = std::make_shared<bool>(false);
    Owner listening;
    mask->ActionTriggered.Subscribe(&listening, [triggered] { *triggered = true; });
    mask->Show();
    float elapsed = 0;
    // A maximum of 0 still shows the mask for one frame, as the limit is compared before the
    // frame's time is added. With NoTimeLimit, in practice only the trigger or the loss of the
    // mask ends the loop.
    while (elapsed <= maxDuration && !*triggered && mask) {
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    if (mask) mask->Hide();
}

void BaseMetaTutorialStep::LockPortrait() {
    const ScreenOrientation orientation = Screen::Orientation();
    if (orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight)
        Screen::SetOrientation(ScreenOrientation::Portrait);
    // Landscape is ruled out before auto-rotation is turned on, so that rotation cannot go back to
    // it.
    Screen::AllowAutoRotationToLandscape(false);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

} // namespace dravelund
