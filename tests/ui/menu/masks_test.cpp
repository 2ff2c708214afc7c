#include "core/utils/instantiator.h"
#include "engine/content/content.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"

namespace dravelund {
namespace {

// A highlight over the hub's play button, in the real menu.
class Mask : public GameTest {
protected:
    void SetUp() override {
        Launch();
        RunSeconds(1);
        ASSERT_FALSE(Context().OverlayNotificationLock().Value());
        View = Instantiator::Instance().Instantiate(
            Ref<MaskedAreaView>(LoadTemplate<MaskedAreaView>("ui/menu/masks/mask")),
            &Context().OverlayCanvas().GetTransform());
    }

    static MainMenuContext& Context() { return Resolve<MainMenuContext>(); }
    static bool Lock() { return Context().OverlayNotificationLock().Value(); }
    bool Dimmed() const { return View->GetObject().Find("Root")->ActiveSelf(); }

    Ref<MaskedAreaView> View;
};

TEST_F(Mask, ShowsOnceTheLockIsFreeAndHoldsItUntilHidden) {
    Context().EnableNotificationLock();
    View->Show();
    View->Show();
    RunSeconds(0.5);
    EXPECT_TRUE(View->IsActive());
    EXPECT_FALSE(Dimmed()) << "shown over another overlay";

    Context().DisableNotificationLock();
    RunSeconds(0.6);
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(Lock());

    View->Hide();
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Lock());
    Context().EnableNotificationLock();
    View->Hide();
    EXPECT_TRUE(Lock()) << "hiding a hidden mask freed another's lock";
}

TEST_F(Mask, AMaskHiddenWhileItWaitedNeverShowsNorTakesTheLock) {
    Context().EnableNotificationLock();
    View->Show();
    RunFrames(2);
    View->Hide();
    Context().DisableNotificationLock();
    RunSeconds(1);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Lock()) << "the hidden mask took the lock for good";
}

} // namespace
} // namespace dravelund
