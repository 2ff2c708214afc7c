/*
 * Passes reminders on to the device's backend, all under one channel. Initialize has to come
 * first, because it registers the channel that ScheduleNotification names.
 */
#include "meta/notifications/notification_provider.h"

#include "backends/reminders.h"
#include "engine/base/log.h"

namespace dravelund {

// Registration and scheduling must use the same id, so both take it from here.
constexpr const char* ChannelId = "dravelund_channel_id";
constexpr int DefaultImportance = 3;

void AndroidNotificationsProvider::Initialize() const {
    // Guarded on its own, so that a failed request does not keep the channel from being
    // registered.
    if (!_backend.HasPermission(Permission)) Guarded([&] { _backend.RequestPermission(Permission); });
    Log::Info("Configure notification channel");
    Guarded(
        [&] { _backend.RegisterChannel({ChannelId, "Notifications", "Dravelund notifications", DefaultImportance}); });
}

void AndroidNotificationsProvider::ScheduleNotification(int notificationId, const std::string& title,
                                                        const std::string& text, DateTime time) {
    _backend.Schedule(notificationId, {ChannelId, title, text, time});
}

void AndroidNotificationsProvider::CancelNotification(int notificationId) {
    // Cancelling an id that was never planned is allowed and does nothing.
    if (_backend.IsScheduled(notificationId)) _backend.Cancel(notificationId);
}

bool AndroidNotificationsProvider::DidUserOpenedNotification() const {
    return _backend.WasOpenedFromReminder();
}

} // namespace dravelund
