#pragma once

#include "engine/routines/routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dravelund {

class ISignInBackend;

struct LeaderboardScore {
    int Rank = 0;
    std::string UserId;
    std::int64_t Value = 0;
};

struct UserProfile {
    std::string Id;
    std::string UserName;
};

// The platform's score boards.
class ILeaderboardBackend {
public:
    virtual ~ILeaderboardBackend() = default;

    virtual void ShowLeaderboardUI() = 0;
    // Whether it was accepted. A board keeps each player's best.
    virtual Task<bool> ReportScore(std::string leaderboardId, std::int64_t score) = 0;
    // The best first.
    virtual Task<std::vector<LeaderboardScore>> LoadScores(std::string leaderboardId) = 0;
    virtual Task<std::vector<UserProfile>> LoadUsers(std::vector<std::string> userIds) = 0;
};

// One file in the data folder, which is also all the screen that it has.
class LocalLeaderboard : public ILeaderboardBackend {
public:
    explicit LocalLeaderboard(const ISignInBackend& signIn) : _signIn(signIn) {}

    void ShowLeaderboardUI() override;
    Task<bool> ReportScore(std::string leaderboardId, std::int64_t score) override;
    Task<std::vector<LeaderboardScore>> LoadScores(std::string leaderboardId) override;
    Task<std::vector<UserProfile>> LoadUsers(std::vector<std::string> userIds) override;

private:
    const ISignInBackend& _signIn;
};

} // namespace dravelund
