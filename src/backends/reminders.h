#pragma once

#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "engine/base/owner.h"

namespace dravelund {

namespace engine {
class Fields;
}

struct NotificationChannel {
    void Describe(Fields& fields);

    std::string Id, Name, Description;
    int Importance = 0;
};

struct Reminder {
    void Describe(Fields& fields);

    std::string ChannelId, Title, Text;
    DateTime FireTime;
};

// The device's local notifications, which it shows while the game is not running.
class IReminderBackend {
public:
    virtual ~IReminderBackend() = default;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void Schedule(int id, Reminder reminder) = 0;
    virtual bool IsScheduled(int id) const = 0;
    virtual void Cancel(int id) = 0;
    virtual bool WasOpenedFromReminder() const = 0;
};

// Writes the plan to a file in the data folder. Nothing shows it, so nothing opens the game from it.
class LocalReminders : public IReminderBackend, public Owner {
public:
    void Describe(Fields& fields);

    // Asked for is granted: nobody here can refuse.
    bool HasPermission(const std::string& permission) const override { return _permission == permission; }
    void RequestPermission(const std::string& permission) override;
    void RegisterChannel(NotificationChannel channel) override;
    void Schedule(int id, Reminder reminder) override;
    bool IsScheduled(int id) const override { return _reminders.Contains(id); }
    void Cancel(int id) override;
    bool WasOpenedFromReminder() const override { return false; }

private:
    void WriteSoon();

    std::string _permission;
    NotificationChannel _channel;
    OrderedMap<int, Reminder> _reminders;
    bool _isWritePending = false;
};

} // namespace dravelund
