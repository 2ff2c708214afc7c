#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/mono_factory.h"
#include "kit/camera/camera_controller.h"
#include "kit/view/view_components.h"
#include "ledger/achievements/achievement_notifications.h"
#include "shell/widgets/slider_bar_component.h"
#include "support/stage_test.h"
#include "ui/run/game_context.h"
#include "ui/run/levelup/level_up_screen_view_model.h"
#include "ui/run/notifications/notification_controller.h"

namespace dravelund {
namespace {

const std::vector<Vec2i> Shapes{{720, 1680}, {720, 1280}, {960, 1280}, {1680, 720}, {1280, 720}, {1280, 960}};
const std::vector<std::string> HudPanels{"Safe/Top/Experience",   "Safe/Top/Pause", "Safe/Top/Pills",
                                         "Safe/Top/Slots",        "Safe/Top/Range", "Safe/Top/Timers",
                                         "Controls/Movement/Rest"};

class RunToasts : public StageTest {
protected:
    GameObject& Hud() const { return Resolve<GameContext>().RootCanvas().GetObject().Child(0); }
    NotificationController& Toasts() const {
        return *Hud().Find("Safe/Toasts")->GetComponent<NotificationController>();
    }
    GameObject& Toast() const { return *Hud().Find("Safe/Toasts/HeroLevel"); }

    void ShowToast() {
        Toasts().ShowNotification(
            std::make_shared<HeroLevelAchievementNotification>(LocalizationKey("achievement.kills.500")));
    }

    // The body of a figure standing at its feet, narrower than it is drawn.
    static Rect Figure(Entity actor) {
        const Vec2 feet = actor.Get<PositionComponent>().Position();
        const float height = actor.Get<HeightComponent>().Height;
        const Camera& camera = *Camera::Main();
        const Vec3 low = camera.WorldToScreenPoint(Vec3(feet - Vec2(height * 0.3f, 0), 0));
        const Vec3 high = camera.WorldToScreenPoint(Vec3(feet + Vec2(height * 0.3f, height), 0));
        return Rect::Between({low.x, low.y}, {high.x, high.y});
    }
};

// Upright and wide, with no boss, a boss straight above the hero (where the view frames it under the HUD), one below it
// and one beside it, the resting toast covers neither figure nor any of the HUD's panels, the stick's ring among them.
TEST_F(RunToasts, ARestingToastCoversNeitherTheHeroABossNorTheHud) {
    StartStage();
    // The canvas draws in the order of the tree: the toasts come after the top's panels, above their icons.
    EXPECT_GT(Hud().Find("Safe/Toasts")->SiblingIndex(), Hud().Find("Safe/Top")->SiblingIndex());
    const Entity boss = NewEnemy("boss");
    boss.Set(HeightComponent{4.4f}); // The Bone Crown's.
    for (const Vec2i& shape : Shapes)
        for (const std::optional<Vec2>& from : {std::optional<Vec2>(), std::optional<Vec2>({0, 5.5f}),
                                                std::optional<Vec2>({0, -4.5f}), std::optional<Vec2>({2.5f, -1})}) {
            Screen::SetWindowSize(shape);
            const Vec2 hero = Hero().Get<PositionComponent>().Position();
            boss.Get<PositionComponent>().SetPosition(hero + from.value_or(Vec2{40, 40}));
            RunSeconds(3);
            ShowToast();
            RunSeconds(1.5);
            const std::optional<Rect> toast = VisibleScreenRect(Toast());
            ASSERT_TRUE(toast) << shape.x << "x" << shape.y;
            const std::string where = Format("{0}x{1}, boss at {2}, {3}", shape.x, shape.y,
                                             from.value_or(Vec2{40, 40}).x, from.value_or(Vec2{40, 40}).y);
            EXPECT_EQ(*toast, RectTransform::Of(&Toast())->WorldBounds()) << where << ": whole on the screen";
            EXPECT_FALSE(toast->Overlaps(Figure(Hero()))) << where << ": the hero";
            if (from) EXPECT_FALSE(toast->Overlaps(Figure(boss))) << where << ": the boss";
            for (const std::string& panel : HudPanels) {
                const std::optional<Rect> rect = VisibleScreenRect(*Hud().Find(panel));
                EXPECT_FALSE(rect && rect->Overlaps(*toast)) << where << ": " << panel;
            }
        }
}

// Wide, where the view is shortest, the Bone Crown straight above the hero stands whole on the screen, as it is drawn
// through the lens, while a toast shows: the view rises and shows more until its crown clears the HUD, and the toast
// takes a place that covers neither figure.
TEST_F(RunToasts, ABossAboveTheHeroStaysWholeOnTheScreenWideWhileAToastShows) {
    StartStage();
    const Entity boss = NewEnemy("boss");
    const float height = 4.4f; // The Bone Crown's.
    boss.Set(HeightComponent{height});
    for (const Vec2i& shape : {Vec2i{1680, 720}, Vec2i{1280, 720}, Vec2i{1280, 960}})
        for (const float above : {4.5f, 5.5f, 6.5f}) {
            Screen::SetWindowSize(shape);
            const Vec2 hero = Hero().Get<PositionComponent>().Position();
            boss.Get<PositionComponent>().SetPosition(hero + Vec2(0, above));
            RunSeconds(3);
            ShowToast();
            RunSeconds(1.5);
            const std::string where = Format("{0}x{1}, boss {2} above", shape.x, shape.y, above);
            const Vec2 feet = boss.Get<PositionComponent>().Position();
            const Rect drawn = CameraController::GetInstance().DrawnOnScreen(
                Rect::Between(feet - Vec2(height * 0.3f, 0), feet + Vec2(height * 0.3f, height)));
            EXPECT_TRUE(drawn.Y >= 0 && drawn.Max().y <= static_cast<float>(shape.y))
                << where << ": drawn from " << drawn.Y << " to " << drawn.Max().y;
            const std::optional<Rect> toast = VisibleScreenRect(Toast());
            ASSERT_TRUE(toast) << where;
            EXPECT_FALSE(toast->Overlaps(drawn)) << where << ": the toast covers the boss";
            EXPECT_FALSE(toast->Overlaps(Figure(Hero()))) << where << ": the toast covers the hero";
            RunSeconds(5);
        }
}

// At every shape, a boss whose bar would hang over the stick's ring, or under the screen's foot, has it raised over its
// body, clear of the ring and its knob, the whole of the fill with it; where nothing is in the way the bar hangs under
// the feet. The places are found from the ring on the screen: its middle, below and above it, and at its side.
TEST_F(RunToasts, ABossBarStaysClearOfTheStickAtEveryShape) {
    WriteContent(
        "crown",
        "{like: stage/boss, height: 4.4, healthBar: true, width: 4, healthBarHeight: 1.2, healthBarYOffset: -0.6}");
    StartStage();
    const Entity boss = MonoFactory::CreateEnemy(*Content::Load<EnemyData>("crown"), {0, 5});
    RunFrames(3);
    const SliderBarComponent& bar = *boss.Get<RefComponent<SliderBarComponent>>().Reference;
    const CameraController& camera = CameraController::GetInstance();
    for (const Vec2i& shape : Shapes) {
        Screen::SetWindowSize(shape);
        boss.Get<PositionComponent>().SetPosition(Hero().Get<PositionComponent>().Position() + Vec2(40, 40));
        RunSeconds(3);
        const std::optional<Rect> ring = VisibleScreenRect(*Hud().Find("Controls/Movement/Rest"));
        ASSERT_TRUE(ring) << shape.x << "x" << shape.y;
        const Vec2 view = camera.RightTop() - camera.LeftBottom(), perPixel = view / Vec2(shape);
        const Vec2 middle = camera.LeftBottom() + ring->Center() * perPixel, reach = ring->Size() * perPixel;
        int raised = 0;
        for (const Vec2& share : {Vec2{0, 0}, Vec2{0, -0.4f}, Vec2{0, 0.4f}, Vec2{0.4f, 0}, Vec2{-0.4f, 0.2f}}) {
            const Vec2 feet = middle + share * reach + Vec2(0, 0.6f); // The bar's middle, over the ring's place.
            boss.Get<PositionComponent>().SetPosition(feet);
            RunFrames(3);
            const std::string where = Format("{0}x{1}, at {2}, {3} of the ring", shape.x, shape.y, share.x, share.y);
            const Rect fill = camera.DrawnOnScreen(bar.FillBounds());
            EXPECT_FALSE(fill.Overlaps(*ring)) << where << ": the bar under the stick";
            EXPECT_LE(fill.Y, camera.DrawnOnScreen(feet + Vec2(0, 4.4f)).y) << where << ": above the crown";
            raised += fill.Y > camera.DrawnOnScreen(feet).y;
        }
        EXPECT_GT(raised, 0) << shape.x << "x" << shape.y;
        // Its feet under the screen's foot, at the side, and its crown on the screen: the bar comes up into sight.
        const Vec2 under(camera.LeftBottom().x + view.x * 0.8f, camera.LeftBottom().y - 0.5f);
        boss.Get<PositionComponent>().SetPosition(under);
        RunFrames(3);
        EXPECT_GE(camera.DrawnOnScreen(bar.FillBounds()).Y, 0) << shape.x << "x" << shape.y << ": under the foot";
        boss.Get<PositionComponent>().SetPosition(Hero().Get<PositionComponent>().Position() + Vec2(0, -1));
        RunFrames(3);
        EXPECT_LT(camera.DrawnOnScreen(bar.FillBounds()).Max().y,
                  camera.DrawnOnScreen(boss.Get<PositionComponent>().Position()).y)
            << shape.x << "x" << shape.y << ": clear of the stick, the bar hangs under the feet";
    }
}

// A toast never shows behind a level-up: one on screen when the offer comes goes and comes back whole once the pick is
// made, and one that arrives during the offer waits for it. Each is reported once, after it has been shown.
TEST_F(RunToasts, AToastWaitsForALevelUpAndIsThenShownWhole) {
    StartStage();
    int reported = 0;
    Owner listener;
    Toasts().OnNotificationShowedEvent.Subscribe(&listener, [&reported] { ++reported; });
    const AssetRef<BaseItemData> fever = Content::Load<BaseItemData>("abilities/fever/level1");
    const auto offer = [&] {
        StartNormalUpgradesProcessEvent levelUp;
        levelUp.UpgradeActions[fever] = [] {};
        Globals<StartNormalUpgradesProcessEvent>::Publish(WorldProvider::GuiWorld(), std::move(levelUp));
        RunFrames(3);
    };
    const auto pick = [&] {
        Resolve<LevelUpScreenViewModel>().SelectItem(fever);
        RunFrames(3);
    };

    for (const bool toastFirst : {true, false}) {
        SCOPED_TRACE(toastFirst ? "the toast first" : "the level-up first");
        reported = 0;
        if (toastFirst) {
            ShowToast();
            RunSeconds(1);
            ASSERT_TRUE(Toast().ActiveSelf());
            offer();
        } else {
            offer();
            ShowToast();
        }
        RunSeconds(6);
        EXPECT_FALSE(Toast().ActiveInHierarchy()) << "behind the level-up";
        EXPECT_EQ(reported, 0);

        pick();
        RunSeconds(1.5);
        EXPECT_TRUE(VisibleScreenRect(Toast()));
        EXPECT_EQ(reported, 0);
        RunSeconds(4);
        EXPECT_EQ(reported, 1);
        EXPECT_FALSE(Toast().ActiveSelf());
    }
}

} // namespace
} // namespace dravelund
