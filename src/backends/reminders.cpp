#include "backends/reminders.h"

#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/routines/main_thread.h"
#include "platform/files.h"

namespace dravelund {

void NotificationChannel::Describe(Fields& fields) {
    fields("id", Id);
    fields("name", Name);
    fields("description", Description);
    fields("importance", Importance);
}

void Reminder::Describe(Fields& fields) {
    fields("channelId", ChannelId);
    fields("title", Title);
    fields("text", Text);
    fields("fireTime", FireTime);
}

void LocalReminders::Describe(Fields& fields) {
    fields("permission", _permission);
    fields("channel", _channel);
    fields("reminders", _reminders);
}

void LocalReminders::RequestPermission(const std::string& permission) {
    _permission = permission;
    WriteSoon();
}

void LocalReminders::RegisterChannel(NotificationChannel channel) {
    _channel = std::move(channel);
    WriteSoon();
}

void LocalReminders::Schedule(int id, Reminder reminder) {
    _reminders[id] = std::move(reminder);
    WriteSoon();
}

void LocalReminders::Cancel(int id) {
    if (_reminders.Remove(id)) WriteSoon();
}

// A whole series is planned in one frame.
void LocalReminders::WriteSoon() {
    if (std::exchange(_isWritePending, true)) return;
    MainThread::Post(this, [this] {
        _isWritePending = false;
        platform::WriteFileSafely(Application::DataFolder() / "reminders.json", ToJson(*this));
    });
}

} // namespace dravelund
