#pragma once

#include "scenario/run_listener.h"

namespace dravelund {

// Sends the tutorial's steps to the analytics, when they are up, and offers an interstitial between stages.
class RunListener final : public IRunListener {
public:
    void TutorialStepReached(const std::string& step) override;
    void BetweenStages() override;
};

} // namespace dravelund
