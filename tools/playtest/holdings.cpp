#include "playtest/holdings.h"

#include "engine/base/strings.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/records/storage_data.h"

#include <set>

namespace dravelund::playtest {
namespace {

constexpr std::size_t SaveHeaderSize = 4;
constexpr std::array WalletMembers{"Gold", "Keys", "MindDust"};

// Every number, flag and list under these counts as a mark; `*` stands for any key of a map. Left out are what a
// player may lower or spend: the selected world and heat, streaks, the stockpile, the mind's thoughts.
constexpr std::array ProgressPaths{
    "UserData.SessionsCount",
    "UserData.GamesStarted",
    "UserData.GameCompleted",
    "UserData.GamesFinished",
    "UserData.TutorialProgressionData",
    "UserData.DescentModeData.UnlockedWorldLevelIdx",
    "UserData.DescentModeData.DescendWorldDataMap.*.HeatHighScore",
    "UserData.IapStorageData.PurchasedCurrencies",
    "UserData.IapStorageData.BoughtBooks",
    "UserData.IapStorageData.BoughtDiaries",
    "UserData.IapStorageData.DidBuyMegaBook",
    "UserData.IapStorageData.DidBuyDisableAds",
    "UserData.IapStorageData.DidBuyMidas",
    "UserData.IapStorageData.DidBuyNewPlayerCombo",
    "ChestData",
    "StatUpgradeLevels",
    "HeroesData.Heroes.*.IsUnlocked",
    "HeroesData.Heroes.*.IsUltimateUnlocked",
    "HeroesData.Heroes.*.GamesPlayed",
    "HeroesData.Heroes.*.TryGamesPlayed",
    "HeroesData.Heroes.*.StoryModeData.CompletedStageNumber",
    "HeroesData.Heroes.*.StoryModeData.IsRewardReceived",
    "HeroesData.Heroes.*.SkinCollectionData.AvailableSkins",
    "PurchasableUpgradesData",
    "AchievementsData",
    "FoundArtefactsData",
    "FoundDiseaseData",
    "FoundEnemiesData",
    "MusicStorageData",
    "RouletteStorageData",
    "DiseaseStorageData.GivenDiseasesAmount",
    "GameEventsStorageData.InfinityGameEventStorageData.PlayerHighScoreTime",
    "GameEventsStorageData.InfinityGameEventStorageData.PlayerHighScoreKillCount",
};
// Hints seen, which the game marks in memory and leaves to its next save: a quit before that save may lose them, and
// the hint shows again.
constexpr std::array LeftToTheNextSave{
    "UserData.TutorialProgressionData.DidOpenAmbitions",
    "UserData.TutorialProgressionData.DidOpenRecipes",
};
// A reset of the progress, and the cloud's copy taking the record's place, with its count of saves.
constexpr std::string_view ProgressReset = "[StorageService] Delete All";
constexpr std::string_view SaveReplaced = "Override local save with: ";
// Upgrades bought under an old save, which are paid back once and then forgotten.
constexpr std::string_view Compensated = "StatUpgradeLevels.UpgradeNum";

// A flag counts 1 once true, a list its different items (the music's lists a track each time it is heard); texts and
// dates are not marks.
void AddMarks(const Node& node, const std::string& path, std::map<std::string, double>& marks) {
    if (node.IsMap()) {
        for (const Node& member : node.Items)
            AddMarks(member, path + "." + member.Key, marks);
    } else if (node.IsList()) {
        std::set<std::string> different;
        for (const Node& item : node.Items)
            different.insert(item.IsScalar() ? item.Text : WriteJson(item));
        marks[path] = static_cast<double>(different.size());
    } else if (node.Text == "true" || node.Text == "false") {
        marks[path] = node.Text == "true";
    } else if (const std::optional<double> number = ParseNumber<double>(node.Text); number && !node.IsNull()) {
        marks[path] = *number;
    }
}

void AddMarksAt(const Node& node, std::span<const std::string_view> steps, const std::string& path,
                std::map<std::string, double>& marks) {
    if (steps.empty()) return AddMarks(node, path, marks);
    const std::string_view step = steps.front();
    const std::string prefix = path.empty() ? "" : path + ".";
    if (step == "*") {
        for (const Node& member : node.IsMap() ? node.Items : std::vector<Node>())
            AddMarksAt(member, steps.subspan(1), prefix + member.Key, marks);
    } else if (const Node* member = node.IsMap() ? node.Find(step) : nullptr) {
        AddMarksAt(*member, steps.subspan(1), prefix + std::string(step), marks);
    }
}

} // namespace

Holdings HoldingsOf(const Node& record) {
    Holdings holdings;
    const Node* count = record.Find("SaveId");
    holdings.SaveCount = count ? ParseNumber<int>(count->Text).value_or(0) : 0;
    for (const char* currency : WalletMembers) {
        const Node* wallet = record.Find("Wallet");
        const Node* balance = wallet ? wallet->Find(currency) : nullptr;
        holdings.Wallet[std::string("Wallet.") + currency] =
            balance ? ParseNumber<double>(balance->Text).value_or(0) : 0;
    }
    for (const char* path : ProgressPaths) {
        const std::vector<std::string_view> steps = Split(path, '.');
        AddMarksAt(record, steps, "", holdings.Marks);
    }
    holdings.Marks.erase(std::string(Compensated));
    return holdings;
}

std::optional<Holdings> SavedHoldings(const Session& game) {
    const std::string bytes = platform::ReadFile(game.SaveFile()).value_or("");
    if (bytes.size() <= SaveHeaderSize) return std::nullopt;
    return HoldingsOf(ParseJson(std::string_view(bytes).substr(SaveHeaderSize)));
}

std::optional<Holdings> HeldHoldings(Session& game) {
    if (!game.IsRunning()) return std::nullopt;
    Container* services = Scenes::Active().Services();
    if (!services || !services->CanResolve<IStorageService>()) return std::nullopt;
    return HoldingsOf(WriteValue(services->Resolve<IStorageService>().GetStorageData()));
}

Objection LossesBetween(const Holdings& before, const Holdings& after, bool mayHaveSpent, bool acrossQuit) {
    std::vector<std::string> losses;
    const auto compare = [&](const std::map<std::string, double>& was, const std::map<std::string, double>& is) {
        for (const auto& [name, value] : was) {
            if (acrossQuit && std::ranges::find(LeftToTheNextSave, name) != LeftToTheNextSave.end()) continue;
            const auto now = is.find(name);
            const double left = now == is.end() ? 0 : now->second;
            if (left < value) losses.push_back(Format("{0} fell from {1} to {2}", name, value, left));
        }
    };
    compare(before.Marks, after.Marks);
    if (!mayHaveSpent) compare(before.Wallet, after.Wallet);
    if (losses.empty()) return std::nullopt;
    return Join(losses, "; ");
}

bool GivesUp(std::string_view line, bool isStartedUp, int savedCount) {
    if (line.find(ProgressReset) != std::string_view::npos) return true;
    if (!line.starts_with(SaveReplaced)) return false;
    return isStartedUp || ParseNumber<int>(line.substr(SaveReplaced.size())).value_or(0) > savedCount;
}

} // namespace dravelund::playtest
