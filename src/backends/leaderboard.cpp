#include "backends/leaderboard.h"

#include "backends/sign_in.h"
#include "backends/stand_in.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "platform/files.h"

namespace dravelund {
namespace {

struct Boards {
    static std::filesystem::path Path() { return Application::DataFolder() / "leaderboards.json"; }
    static Boards Read() {
        return FromJson<Boards>(platform::ReadFile(Path(), platform::LinkInPlace::TakenAsNoFile).value_or("{}"));
    }

    void Describe(Fields& fields) {
        fields("scores", Scores);
        fields("names", Names);
    }

    OrderedMap<std::string, OrderedMap<std::string, std::int64_t>> Scores; // By board and player.
    OrderedMap<std::string, std::string> Names;
};

} // namespace

void LocalLeaderboard::ShowLeaderboardUI() {
    Log::Info("The leaderboards are in {0}", Boards::Path());
}

Task<bool> LocalLeaderboard::ReportScore(std::string leaderboardId, std::int64_t score) {
    if (!co_await StandIn::Succeeds("leaderboard") || _signIn.PlayerId().empty()) co_return false;
    Boards boards = Boards::Read();
    auto& board = boards.Scores[leaderboardId];
    if (const std::int64_t* best = board.Find(_signIn.PlayerId()); !best || *best < score)
        board[_signIn.PlayerId()] = score;
    boards.Names[_signIn.PlayerId()] = _signIn.PlayerName();
    platform::WriteFileSafely(Boards::Path(), ToJson(boards));
    co_return true;
}

Task<std::vector<LeaderboardScore>> LocalLeaderboard::LoadScores(std::string leaderboardId) {
    co_await StandIn::Answer("leaderboard");
    Boards boards = Boards::Read();
    std::vector<LeaderboardScore> scores;
    for (const auto& [userId, value] : boards.Scores[leaderboardId])
        scores.push_back({0, userId, value});
    std::ranges::sort(scores, std::greater(), &LeaderboardScore::Value);
    for (int rank = 0; LeaderboardScore & score : scores)
        score.Rank = ++rank;
    co_return scores;
}

Task<std::vector<UserProfile>> LocalLeaderboard::LoadUsers(std::vector<std::string> userIds) {
    co_await StandIn::Answer("leaderboard");
    const Boards boards = Boards::Read();
    std::vector<UserProfile> profiles;
    for (const std::string& id : userIds)
        if (const std::string* name = boards.Names.Find(id)) profiles.push_back({id, *name});
    co_return profiles;
}

} // namespace dravelund
