#pragma once

namespace dravelund {

struct GameStats;
struct StageStats;

// Hears each stage of a run as its records close, with the run's records as they stand. The services implement it:
// the analytics count the story's stages won and lost.
class IStageListener {
public:
    virtual ~IStageListener() = default;

    virtual void StageFinished(const GameStats& run, const StageStats& stage, bool isVictory) = 0;
};

} // namespace dravelund
