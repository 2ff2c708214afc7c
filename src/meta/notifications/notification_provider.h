#pragma once

#include "engine/base/date_time.h"

#include <string>

namespace dravelund {

class IReminderBackend;

class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;

    virtual void ScheduleNotification(int notificationId, const std::string& title, const std::string& text,
                                      DateTime time) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual bool DidUserOpenedNotification() const = 0;
};

// Sends on the game's one channel. Before it is used it asks for leave, unless it has it, and registers that channel;
// a refusal or a failed registration is logged and changes nothing else.
class AndroidNotificationsProvider : public INotificationProvider {
public:
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

    explicit AndroidNotificationsProvider(IReminderBackend& backend) : _backend(backend) {}

    void Initialize() const;
    void ScheduleNotification(int notificationId, const std::string& title, const std::string& text,
                              DateTime time) override;
    void CancelNotification(int notificationId) override;
    bool DidUserOpenedNotification() const override;

private:
    IReminderBackend& _backend;
};

// Where the device's reminders cannot be set up: nothing is planned, and the game is never opened from one.
class MockNotificationsProvider : public INotificationProvider {
public:
    void ScheduleNotification(int, const std::string&, const std::string&, DateTime) override {}
    void CancelNotification(int) override {}
    bool DidUserOpenedNotification() const override { return false; }
};

// The other phone platform's, which this build cannot reach: it plans nothing, is never opened from, and its request
// for leave is answered at once. The service does not make it.
class IosNotificationsProvider : public INotificationProvider {
public:
    void RequestAuthorization() const {}
    void ScheduleNotification(int, const std::string&, const std::string&, DateTime) override {}
    void CancelNotification(int) override {}
    bool DidUserOpenedNotification() const override { return false; }
};

} // namespace dravelund
