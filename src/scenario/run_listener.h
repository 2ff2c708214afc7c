#pragma once

#include <string>

namespace dravelund {

// What a run tells the services that watch it: the analytics count the tutorial's steps, and an interstitial may show
// between two stages. The services implement it.
class IRunListener {
public:
    virtual ~IRunListener() = default;

    virtual void TutorialStepReached(const std::string& step) = 0;
    // The map of the run's way has been shown, and the next stage is about to load.
    virtual void BetweenStages() = 0;
};

} // namespace dravelund
