#pragma once

#include "engine/base/ref.h"
#include "engine/routines/routine.h"

#include <string>
#include <vector>

namespace dravelund {

namespace engine {
class Fields;
}
class AuthenticationService;
class ILeaderboardBackend;

struct LeaderboardUser {
    int Placement = 0;
    std::string Name; // Empty when it is not known.
    int Score = 0;
};

class ILeaderboardController {
public:
    virtual ~ILeaderboardController() = default;

    virtual void OpenBuiltInUI() = 0;
    // The score comes as HeatLeaderboardObf writes it. A failure is logged, and answers false.
    virtual Task<bool> ReportHeatScore(std::string score) = 0;
    // The best, in order. A failure is logged and passed on.
    virtual Task<std::vector<LeaderboardUser>> LoadHeatLeaderboard(int count) = 0;
};

// The board of heat scores. Whether it can be used is settled as it is made, by whether the player is signed in.
class LeaderboardService : public Owner {
public:
    class LeaderboardConfiguration {
    public:
        void Describe(Fields& fields);

        const std::string& GoogleHeatLeaderboardID() const { return _googleHeatLeaderboardId; }
        // Kept for the other store's board; nothing here reads it.
        const std::string& IosHeatLeaderboardId() const { return _iosHeatLeaderboardId; }
        bool EnableLeaderboard() const { return _enableLeaderboard; }

    private:
        std::string _googleHeatLeaderboardId;
        std::string _iosHeatLeaderboardId;
        bool _enableLeaderboard = true;
    };

    LeaderboardService(const LeaderboardConfiguration& configuration, const AuthenticationService& authentication,
                       ILeaderboardBackend& backend);
    // The youngest.
    static LeaderboardService& Instance();

    bool IsLeaderboardReady() const { return _isReady; }
    void Disable() { _isReady = false; }
    // Throws unless the service was ready when it was made.
    ILeaderboardController& LeaderboardController() const;

private:
    bool _isReady;
    std::unique_ptr<ILeaderboardController> _controller;
};

} // namespace dravelund
