/*
 * Checks which reminder provider is picked for a device and when the stockpile's reminders are
 * planned. The first test hands CreateProvider a fake device that records its calls, then looks at
 * those calls, the logged errors and the type of provider that came back. The second writes a
 * small stockpile configuration, sets the saved pile and runs the scheduler against a fake
 * provider that keeps planned times by id.
 */
#include "backends/reminders.h"
#include "engine/content/content.h"
#include "meta/notifications/notification_schedulers.h"
#include "meta/notifications/notifications_ids.h"
#include "meta/notifications/notifications_service.h"
#include "meta/stockpile/reward_stockpile_configuration.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "support/game_test.h"

namespace dravelund {
namespace {

using Texts = std::vector<std::string>;

// The device's reminder facility, which may lack leave, refuse it, or not be there at all.
struct DeviceReminders : IReminderBackend {
    bool HasPermission(const std::string& permission) const override {
        if (IsMissing) throw Error("This device has no reminders");
        return IsGranted && permission == AndroidNotificationsProvider::Permission;
    }
    void RequestPermission(const std::string& permission) override {
        Calls.push_back("ask " + permission);
        // The request is recorded before it is refused, so the refusal case expects the ask and
        // then the channel: a refusal costs one error but not the device's provider.
        if (Refuses) throw Error("The player said no");
    }
    void RegisterChannel(NotificationChannel channel) override {
        Calls.push_back(Format("channel {0} {1}", channel.Id, channel.Importance));
    }
    void Schedule(int id, Reminder) override { Calls.push_back(Format("plan {0}", id)); }
    bool IsScheduled(int) const override { return false; }
    void Cancel(int) override {}
    bool WasOpenedFromReminder() const override { return true; }

    bool IsGranted = false, Refuses = false, IsMissing = false;
    Texts Calls;
};

// Keeps what is planned, and holds every plan to have cancelled the one of its id first.
struct PlannedReminders : INotificationProvider {
    void ScheduleNotification(int id, const std::string&, const std::string&, DateTime time) override {
        // Planning on an id still in the map fails here, so whoever plans again has to cancel
        // first. The new time is stored all the same.
        EXPECT_FALSE(Planned.contains(id)) << id << " was planned over";
        Planned[id] = time;
    }
    void CancelNotification(int id) override { Planned.erase(id); }
    bool DidUserOpenedNotification() const override { return false; }

    std::map<int, DateTime> Planned;
};

class Notifications : public GameTest {};

TEST_F(Notifications, TheDevicesRemindersAskLeaveOnlyWithoutItAndStandInWhenMissing) {
    const std::string ask = std::string("ask ") + AndroidNotificationsProvider::Permission;
    const std::string channel = "channel dravelund_channel_id 3";
    // What the device does, what it is asked, whether its reminders are used, and how many errors that logs.
    const struct {
        Texts Calls;
        int Errors;
        bool Granted, Refuses, Missing, IsDevices;
    } cases[] = {{{channel}, 0, true, false, false, true},
                 {{ask, channel}, 0, false, false, false, true},
                 {{ask, channel}, 1, false, true, false, true},
                 {{}, 1, false, false, true, false}};
    for (const auto& [calls, errors, granted, refuses, missing, isDevices] : cases) {
        DeviceReminders device;
        device.IsGranted = granted;
        device.Refuses = refuses;
        device.IsMissing = missing;
        const std::unique_ptr<INotificationProvider> provider = NotificationsService::CreateProvider(device);
        EXPECT_EQ(device.Calls, calls);
        // Each case expects its own count, 1 for the refusal and 1 again for the missing device,
        // so taking the errors must also clear them.
        EXPECT_EQ(TakeErrors().size(), static_cast<std::size_t>(errors));
        EXPECT_EQ(dynamic_cast<AndroidNotificationsProvider*>(provider.get()) != nullptr, isDevices);
        EXPECT_EQ(dynamic_cast<MockNotificationsProvider*>(provider.get()) != nullptr, !isDevices);
        EXPECT_EQ(dynamic_cast<IosNotificationsProvider*>(provider.get()), nullptr) << "never the other platform's";
        provider->ScheduleNotification(NotificationsIds::GetStockpileNotification(0), "title", "text", DateTime::Now());
        EXPECT_EQ(provider->DidUserOpenedNotification(), isDevices) << "only the device's is ever opened";
        // The device's provider passes the plan on and adds one call: with leave given the list
        // grows from 1 to 2. For the missing device it stays at 0.
        EXPECT_EQ(device.Calls.size(), calls.size() + (isDevices ? 1 : 0)) << "the stand-in plans nothing";
    }
}

// The pile is full after its whole gains still to come, but never reminded of sooner than ten minutes from now.
TEST_F(Notifications, TheStockpileIsRemindedOfWhenFullAndNeverWithinTenMinutes) {
    Launch();
    WriteContent("test/stockpile", R"(
type: RewardStockpileConfiguration
gainIntervalInSeconds: 60
stockpileGainLevels: [{value: 10, item: {currency: Gold, price: 0}}]
stockpileCapacityLevels: [{value: 100, item: {currency: Gold, price: 0}}, {value: 200, item: {currency: Gold, price: 0}}]
)");
    NotificationsConfiguration::Stockpile series;
    series.RewardStockpileConfiguration = Content::Load<RewardStockpileConfiguration>("test/stockpile");
    PlannedReminders planned;
    IStorageService& storage = Resolve<IStorageService>();
    const StockpileNotificationScheduler scheduler(series, planned, storage);

    // The pile gains 10 a minute. At 40 of 200 there are 160 to come, which is 16 gains or 960
    // seconds. At 40 of 100 it is 6 gains or 360 seconds, raised to 600. At 195 of 200 one gain is
    // left, and at 100 of 100 or 250 of 200 none, so these give 600 too.
    const struct {
        int CapacityLevel, Stockpiled;
        double SecondsToFull;
    } cases[] = {{1, 40, 600}, {1, 100, 600}, {2, 40, 960}, {2, 195, 600}, {2, 250, 600}};
    for (const auto& [level, stockpiled, secondsToFull] : cases) {
        RewardStockpileData& pile = storage.User().Data().RewardStockpileData;
        pile.StockpileCapacityLevel = level;
        pile.StockpileGainLevel = 1;
        pile.Stockpiled = stockpiled;
        const DateTime before = DateTime::Now();
        scheduler.ConfigureNotifications();
        // The second call must replace the plans of the first. The map also outlives each case, so
        // the next case has to cancel what this one planned.
        scheduler.ConfigureNotifications();
        const DateTime after = DateTime::Now();
        ASSERT_EQ(planned.Planned.size(), 7u);
        for (const int day : {0, 1, 3, 7, 14, 21, 30}) {
            const DateTime at = planned.Planned.at(NotificationsIds::GetStockpileNotification(day));
            // Each day is added on top of the time to fill: day 3 at 960 seconds means three days
            // and sixteen minutes. The clock is read before and after scheduling, so the lower
            // bound is exact, while the upper one leaves two hours of slack.
            const TimeSpan earliest = TimeSpan::FromDays(day) + TimeSpan::FromSeconds(secondsToFull);
            EXPECT_GE(at - before, earliest) << stockpiled << " on day " << day;
            EXPECT_LE(at - after, earliest + TimeSpan::FromHours(2)) << stockpiled << " on day " << day;
        }
    }
}

} // namespace
} // namespace dravelund
