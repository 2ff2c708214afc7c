#include "backends/backends.h"

#include "backends/cloud.h"
#include "backends/leaderboard.h"
#include "backends/reminders.h"
#include "backends/sign_in.h"
#include "engine/container/container.h"

namespace dravelund {

void RegisterLocalBackends(ContainerBuilder& builder) {
    builder.Register<ISignInBackend, LocalSignIn>();
    builder.Register<ICloudBackend, LocalCloud>();
    builder.Register<ILeaderboardBackend, LocalLeaderboard>();
    builder.Register<IReminderBackend, LocalReminders>();
}

} // namespace dravelund
