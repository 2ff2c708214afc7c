/*
 * Ties the interfaces of the outside services to their local versions in the container, so that
 * code asking for an interface need not know which one it gets.
 */
#include "backends/backends.h"

#include "backends/cloud.h"
#include "backends/leaderboard.h"
#include "backends/reminders.h"
#include "backends/sign_in.h"
#include "backends/store.h"
#include "backends/store_review.h"
#include "engine/container/container.h"
#include "engine/content/content.h"

namespace dravelund {

void RegisterLocalBackends(ContainerBuilder& builder) {
    builder.Register<ISignInBackend, LocalSignIn>();
    builder.Register<ICloudBackend, LocalCloud>();
    builder.Register<ILeaderboardBackend, LocalLeaderboard>();
    builder.Register<IReminderBackend, LocalReminders>();
    builder.Register<IStoreReviewBackend, LocalStoreReview>();
    // The settings are loaded during registration, so content must be ready before this runs.
    builder.Register<IStoreBackend, LocalStore>().WithParameter(*Content::Load<LocalStoreSettings>("shop/store"));
}

} // namespace dravelund
