/*
 * Reports heat scores to a leaderboard backend and loads its entries joined with the players'
 * names. The service makes its controller in the constructor, and only if the player is signed in
 * at that moment, so authentication has to be finished before the service is built. Scores come in
 * as scrambled text and are decoded just before they are reported. Loading takes two requests,
 * scores first and then the profiles of their users.
 */
#include "shell/online/leaderboard_service.h"

#include "backends/leaderboard.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "shell/online/authentication_service.h"
#include "shell/online/heat_leaderboard_obf.h"

namespace dravelund {
namespace {

// Holds the backend by reference, so the backend has to outlive it.
class LeaderboardController : public ILeaderboardController {
public:
    LeaderboardController(std::string heatLeaderboardId, ILeaderboardBackend& backend)
        : _heatLeaderboardId(std::move(heatLeaderboardId)), _backend(backend) {}

    void OpenBuiltInUI() override { _backend.ShowLeaderboardUI(); }

    Task<bool> ReportHeatScore(std::string text) override {
        try {
            // Decoded inside the block, so a malformed text answers false, as a failed request
            // does, and nothing is sent.
            const int score = HeatLeaderboardObf::From(text);
            Log::Warning("Reporting Heat score of {0}", score);
            const bool accepted = co_await _backend.ReportScore(_heatLeaderboardId, score);
            Log::Info("Report heat score result: {0}", accepted);
            co_return accepted;
        } catch (...) {
            Log::Exception();
            Log::Info("Reporting Heat score failed");
            co_return false;
        }
    }

    Task<std::vector<LeaderboardUser>> LoadHeatLeaderboard(int count) override {
        Log::Info("Load heat leaderboard: {0}", count);
        try {
            std::vector<LeaderboardScore> scores = co_await _backend.LoadScores(_heatLeaderboardId);
            // Keeps the first entries in the backend's order. The limits stop the list from
            // growing or the size from going negative: of 3 scores, a count of 10 keeps 3 and a
            // count of -1 keeps none.
            scores.resize(Clamp<std::ptrdiff_t>(count, 0, std::ssize(scores)));
            Log::Info("S: {0}", scores.size());
            std::vector<std::string> ids;
            // Made after the cut, so that profiles are asked for just the entries that will be
            // returned.
            ids.reserve(scores.size());
            for (const LeaderboardScore& score : scores)
                ids.push_back(score.UserId);
            Log::Info("U: {0}", ids.size());
            const std::vector<UserProfile> profiles = co_await _backend.LoadUsers(ids);
            Log::Info("P: {0}", profiles.size());
            LogLoaded(scores, profiles);
            co_return UsersOf(scores, profiles);
        } catch (...) {
            Log::Exception();
            // Unlike a failed report, a failed load reaches the caller, who can so tell it from an
            // empty leaderboard.
            throw;
        }
    }

private:
    static void LogLoaded(const std::vector<LeaderboardScore>& scores, const std::vector<UserProfile>& profiles) {
        std::string scoreLines = "Scores: ", profileLines = "Profiles: ";
        for (const LeaderboardScore& score : scores)
            scoreLines += Format("\n{0}: {1} {2}", score.Rank, score.UserId, score.Value);
        for (const UserProfile& profile : profiles)
            profileLines += Format("\n{0} {1}", profile.Id, profile.UserName);
        Log::Info(scoreLines);
        Log::Info(profileLines);
        Log::Info("Result");
    }

    static std::vector<LeaderboardUser> UsersOf(const std::vector<LeaderboardScore>& scores,
                                                const std::vector<UserProfile>& profiles) {
        std::vector<LeaderboardUser> users;
        std::string lines = "Result: ";
        for (const LeaderboardScore& score : scores) {
            // Matched by id, as the profiles need not come in the order of the scores or be
            // complete. A score without a profile stays in the result with an empty name.
            const auto profile = std::ranges::find(profiles, score.UserId, &UserProfile::Id);
            // The reference holds only until the next entry is added, since the vector may move
            // its contents then. It is not used beyond this round.
            const LeaderboardUser& user = users.emplace_back(
                score.Rank, profile == profiles.end() ? "" : profile->UserName, static_cast<int>(score.Value));
            Log::Info("{0}: {1} {2}", user.Placement, user.Name, user.Score);
            lines += Format("\np{0}: n{1} s{2}", user.Placement, user.Name, user.Score);
        }
        Log::Info(lines);
        return users;
    }

    std::string _heatLeaderboardId;
    ILeaderboardBackend& _backend;
};

} // namespace

void LeaderboardService::LeaderboardConfiguration::Describe(Fields& fields) {
    fields("googleHeatLeaderboardId", _googleHeatLeaderboardId).Required();
    fields("iosHeatLeaderboardId", _iosHeatLeaderboardId);
    fields("enableLeaderboard", _enableLeaderboard);
}

// The signed-in state is read once. A player who signs in later still has no controller in this
// instance.
LeaderboardService::LeaderboardService(const LeaderboardConfiguration& configuration,
                                       const AuthenticationService& authentication, ILeaderboardBackend& backend)
    : _isReady(authentication.IsConnected()) {
    PerApplication<Ref<LeaderboardService>>() = this;
    // Inside the class the plain name means the member function LeaderboardController, so the type
    // needs its namespace in front.
    if (_isReady)
        _controller =
            std::make_unique<dravelund::LeaderboardController>(configuration.GoogleHeatLeaderboardID(), backend);
    Log::Info("Leaderboard ready: {0}", _isReady);
}

// A service has to have been built before this is called, as the stored reference is followed
// without a check.
LeaderboardService& LeaderboardService::Instance() {
    return *PerApplication<Ref<LeaderboardService>>();
}

ILeaderboardController& LeaderboardService::LeaderboardController() const {
    // Callers get an error in place of a null controller, so they have to know that the player was
    // signed in when the service was built.
    if (!_controller) throw Error("There is no leaderboard for a player who is not signed in");
    return *_controller;
}

} // namespace dravelund
