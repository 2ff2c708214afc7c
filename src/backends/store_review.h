#pragma once

#include "engine/routines/routine.h"

namespace dravelund {

// The phone store's own review sheet. The store decides whether it shows; the game never learns the rating.
class IStoreReviewBackend {
public:
    virtual ~IStoreReviewBackend() = default;

    // Each gives 0, or the store's error code.
    virtual Task<int> RequestReviewFlow() = 0;
    virtual Task<int> LaunchReviewFlow() = 0;
};

// Keeps count of the sheets asked for; there is no store to show one.
class LocalStoreReview final : public IStoreReviewBackend {
public:
    Task<int> RequestReviewFlow() override;
    Task<int> LaunchReviewFlow() override;

private:
    int _launched = 0;
};

} // namespace dravelund
