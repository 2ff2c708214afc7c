#include "backends/store_review.h"

#include "engine/base/log.h"

namespace dravelund {

Task<int> LocalStoreReview::RequestReviewFlow() {
    co_return 0;
}

Task<int> LocalStoreReview::LaunchReviewFlow() {
    ++_launched;
    Log::Info("Store review sheet requested");
    co_return 0;
}

} // namespace dravelund
