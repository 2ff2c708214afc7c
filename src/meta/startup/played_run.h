#pragma once

#include "kit/post_processing/played_run.h"

namespace dravelund {

class IGameStartupService;

// The run of the stage being played, or else the one that the next run starts with.
class PlayedRun : public IPlayedRun {
public:
    explicit PlayedRun(const IGameStartupService& startup) : _startup(startup) {}

    bool IsTutorialOrNone() const override;

private:
    const IGameStartupService& _startup;
};

} // namespace dravelund
