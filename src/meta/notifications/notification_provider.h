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

// Sends on the game's one channel. As it is made it asks for leave and registers that channel; failures are logged.
class AndroidNotificationsProvider : public INotificationProvider {
public:
    explicit AndroidNotificationsProvider(IReminderBackend& backend);

    void ScheduleNotification(int notificationId, const std::string& title, const std::string& text,
                              DateTime time) override;
    void CancelNotification(int notificationId) override;
    bool DidUserOpenedNotification() const override;

private:
    IReminderBackend& _backend;
};

} // namespace dravelund
