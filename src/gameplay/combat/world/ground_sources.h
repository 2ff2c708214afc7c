#pragma once

namespace dravelund {

// The start-up of the coming run, as the ground sees it: the game between runs fixes it, and implements this.
class IGroundStartup {
public:
    virtual ~IGroundStartup() = default;

    // The immortal chest's mode keeps a wider block of ground around the hero.
    virtual bool IsImmortalChestRun() const = 0;
};

// How far the run has come, as the ground sees it: the run's records keep it across the stages, and implement this.
class IStageProgress {
public:
    virtual ~IStageProgress() = default;

    virtual int CurrentStageIndex() const = 0;
};

} // namespace dravelund
