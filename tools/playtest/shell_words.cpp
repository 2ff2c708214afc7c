/*
 * Lets a script write the save and the cloud copy, set how the outside services behave, start a
 * run and check the save. The first three are setup steps and do not launch the game, so they can
 * shape what it finds when it starts. Starting a run hands hero, scenario and heat to the startup
 * service, then loads the game scene and waits until the old scene is gone.
 */
#include "backends/stand_in.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/descent/heat_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "platform/files.h"
#include "playtest/arguments.h"
#include "playtest/script.h"
#include "scenario/run_scenario.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/records/storage_data.h"

// The save, the outside services, and starting a run.
namespace dravelund::playtest {
namespace {

constexpr std::size_t SaveHeaderSize = 4;

// Reading it as content, not as a save, makes a misspelt member an error.
std::string RecordOf(const Node& members) {
    // The version is set before the members are read into the record, so a script need not give
    // it.
    StorageData record{.SaveMethodVersion = StorageData::CurrentVersion};
    ReadValue(record, members);
    return ToJson(record);
}

void WriteSave(Script& script, const Node& members) {
    // The file is changed only while no game is running; the next launch then starts from it.
    if (script.Game.IsRunning()) members.Fail("quit before changing the save");
    const std::string json = RecordOf(members);
    std::string bytes;
    // The header is the length of the JSON, lowest byte first: a length of 300 is written as the
    // bytes 44, 1, 0, 0.
    for (std::size_t i = 0; i < SaveHeaderSize; ++i)
        bytes += static_cast<char>(json.size() >> 8 * i);
    platform::WriteFileSafely(script.Game.SaveFile(), bytes + json);
}

void WriteCloud(Script& script, const Node& members) {
    const std::filesystem::path folder = script.Game.Options().DataFolder / "cloud";
    std::filesystem::create_directories(folder);
    // Plain JSON, without the length header that the local save has.
    platform::WriteFileSafely(folder / "GAME_DATA.json", RecordOf(members));
}

void SetServices(Script& script, const Node& modes) {
    // The modes are captured by value, because the subscription below outlives this step and
    // applies them again at each later launch.
    const auto apply = [modes] {
        for (const Node& mode : modes.AsMap())
            StandIn::SetMode(mode.Key, As<StandInMode>(mode));
    };
    script.Game.Launching.Subscribe(&script.Game.Subscriptions, apply);
    // Launching has already been raised for a running game, so the modes are set directly as well.
    if (script.Game.IsRunning()) apply();
}

void StartRun(Script& script, const Node& step) {
    AllowOnly(step, {"hero", "scenario", "heat"});
    Session& game = script.Game;
    // A run that has just ended may still be on its way back to the menu.
    script.Await(
        [] { return SceneLoader::GetInstance().IsLoading() ? Objection("a scene is still loading") : std::nullopt; },
        20);
    // Without `hero` this loads `heroes/orphan/hero`.
    HeroData& hero = *Content::Load<HeroData>(Format("heroes/{0}/hero", ValueOr<std::string>(step, "hero", "orphan")));
    auto& startup = game.Resolve<IGameStartupService>();
    startup.SetHero(hero);
    startup.SetHeroSkin(*game.Resolve<IHeroSkinsService>().GetSelectedSkin(hero));
    if (const Node* scenario = step.Find("scenario"))
        startup.SetRunScenario(Content::Load<RunScenario>(scenario->AsText()));
    // As the heat screen does on Play, for the first descent world: each condition of its list raised so many levels.
    if (const Node* heat = step.Find("heat")) {
        auto& heats = game.Resolve<IHeatService>();
        HeatConfiguration configuration = heats.GetHeatConfiguration(0);
        // Text that is not a number counts as 0 and raises nothing. With `heat: 2`, each condition
        // in the list is raised twice.
        const auto levels = ParseNumber<int>(heat->AsText()).value_or(0);
        for (const auto& [condition, level] : HeatConfiguration::Levels(configuration.Conditions()))
            for (int raised = 0; raised < levels; ++raised)
                configuration.IncreaseCondition(*condition);
        // The raised configuration is a local copy, so it has to be handed back to the heat
        // service and also given to the run about to start.
        heats.SetHeatConfiguration(0, configuration);
        startup.SetHeatConfiguration(configuration);
    }

    // A tracker left by an earlier run is removed before the scene loads, so the new run does not
    // find it.
    if (GameProgressionTracker::Exists()) GameProgressionTracker::DeleteTracker();

    const SceneLoadingData& scene = *game.Resolve<ScenesRegistry>().GameScene;
    // Taken from the scene that is active before the load. It turns false when that scene's root
    // is gone, which is how the wait below knows that the old scene has been left.
    const Lifetime before = Scenes::Active().Root().GetLifetime();
    SceneLoader::GetInstance().GetView().SetArtMode();
    SceneLoader::GetInstance().LoadSceneAsync(scene);
    script.Await([&] { return before ? Objection("the run has not begun") : std::nullopt; }, 10);
}

Objection IsSaved(Session& game, const Node& wanted) {
    const std::string bytes = platform::ReadFile(game.SaveFile()).value_or("");
    // A file with nothing after the header counts as no save. The length in the header is skipped,
    // not compared.
    if (bytes.size() <= SaveHeaderSize) return "there is no save";
    const Node record = ParseJson(std::string_view(bytes).substr(SaveHeaderSize));
    for (const Node& member : wanted.AsMap()) {
        // The key is followed as a path into the record, so a condition can name a nested member.
        const Node* saved = Follow(record, member.Key);
        if (!saved) return Format("the save has no {0}", member.Key);
        // Compared as text, so a number has to be written just as the save writes it. The first
        // member that differs is the one reported.
        if (saved->Text != member.AsText())
            return Format("{0} is saved as {1}, not {2}", member.Key, WriteJson(*saved), member.Text);
    }
    return std::nullopt;
}

} // namespace

void AddShellWords(Vocabulary& words) {
    // Kept apart from Steps so that PlayStep runs them without launching the game; `run` needs the
    // launched game and its services.
    words.SetupSteps["save"] = WriteSave;
    words.SetupSteps["cloud"] = WriteCloud;
    words.SetupSteps["services"] = SetServices;
    words.Steps["run"] = StartRun;
    words.Conditions["saved"] = IsSaved;
}

} // namespace dravelund::playtest
