#pragma once

#include "playtest/script.h"

// What the player has earned, as a save holds it, and whether any of it was lost.
namespace dravelund::playtest {

// The wallet, and the marks of progress that only ever grow: counts, flags that come true, ids that are found.
struct Holdings {
    int SaveCount = 0;
    std::map<std::string, double> Wallet;
    std::map<std::string, double> Marks;
};

Holdings HoldingsOf(const Node& record);
// From the save on disk; nothing when there is none.
std::optional<Holdings> SavedHoldings(const Session& game);
// From the record in memory; nothing until the start-up has settled which save counts.
std::optional<Holdings> HeldHoldings(Session& game);

// What `after` lacks of `before`: any mark that fell, and any balance that fell unless it may have been spent. Across a
// quit, the hints that wait for the game's next save may fall too.
Objection LossesBetween(const Holdings& before, const Holdings& after, bool mayHaveSpent, bool acrossQuit);

// Whether this line of the log gives up what the player held by his own choice: a reset of the progress, or the
// cloud's copy taken in the record's place. Started up, the player takes it on the cloud's screen; a launch takes it
// only when it counts more saves than the record on disk (`savedCount`), as after a reset or on a new device.
bool GivesUp(std::string_view line, bool isStartedUp, int savedCount);

} // namespace dravelund::playtest
