#pragma once

namespace dravelund {

// What the look knows of the run that it is shown for.
class IPlayedRun {
public:
    virtual ~IPlayedRun() = default;

    // The tutorial, or no run at all: the effects are then at full strength, however few games the player has played.
    virtual bool IsTutorialOrNone() const = 0;
};

} // namespace dravelund
