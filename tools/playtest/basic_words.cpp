/*
 * Supplies the script words that drive and question the running game. AddBasicWords, at the end,
 * enters each handler under its word. Steps act on the session and mostly run some frames
 * afterwards, so that the next step meets a game that has already reacted. Conditions change
 * nothing: they return an empty Objection when they hold and otherwise the reason they do not.
 * `wait`, `expect` and `repeat` put them to use through Script::Judge.
 */
#include "app/launch.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "playtest/arguments.h"
#include "playtest/finger.h"
#include "playtest/script.h"
#include "playtest/sight.h"

// Time, the application's life, the window, keys and the log.
namespace dravelund::playtest {
namespace {

constexpr double DefaultWait = 20;

void Wait(Script& script, const Node& step) {
    if (step.IsScalar()) return script.Game.RunSeconds(As<double>(step));
    // Works on a copy because `within` and `tapping` are options of the wait itself and must not
    // be judged as conditions. The step stays whole for the lookups below.
    Node conditions = step;
    conditions.Remove("within");
    conditions.Remove("tapping");
    const auto tapping = ValueOr(step, "tapping", std::vector<std::string>());
    // Must outlive the call to Await, since the `logged` condition counts from the session's wait
    // line.
    const Session::Waiting waiting(script.Game);
    script.Await(
        [&] {
            // Each try taps first, if a target is reachable, and judges afterwards. One target may
            // thus be tapped several times, and even the try that succeeds can begin with a tap.
            if (const auto target = FindReachable(tapping)) Finger().Tap(script.Game, *target);
            return script.Judge(conditions);
        },
        ValueOr(step, "within", DefaultWait));
}

void Expect(Script& script, const Node& step) {
    if (const Objection objection = script.Judge(step)) step.Fail(*objection);
}

// At most `times` rounds; with `until`, none once its conditions hold.
void Repeat(Script& script, const Node& step) {
    AllowOnly(step, {"times", "until", "steps"});
    const Node* until = step.Find("until");
    // `until` is judged before a round and not after the last one. Running out of rounds is no
    // failure, so a script that needs the outcome has to follow up with `expect`.
    for (int left = As<int>(Required(step, "times")); left > 0; --left) {
        if (until && !script.Judge(*until)) return;
        script.Play(Required(step, "steps"));
    }
}

void MoveCalendar(Script& script, const Node& step) {
    AllowOnly(step, {"days", "hours", "minutes"});
    // One day, 2 hours and 30 minutes make 24 + 2 + 0.5 = 26.5 hours. Parts that cancel out, such
    // as 1 hour and -60 minutes, are refused below just like a step that gives none.
    const double hours =
        ValueOr(step, "days", 0.0) * 24 + ValueOr(step, "hours", 0.0) + ValueOr(step, "minutes", 0.0) / 60;
    if (hours == 0) step.Fail("give days, hours or minutes");
    script.Game.Clock().MoveCalendar(TimeSpan::FromHours(hours));
}

void Restart(Script& script, const Node&) {
    script.Game.Quit();
    script.Game.EnsureRunning();
}

void Resize(Script& script, Vec2i size) {
    script.Game.Resize(size);
    script.Game.RunFrames(3);
}

void SetFocus(Script& script, const Node& step) {
    Input::Inject(platform::FocusEvent{As<bool>(step)});
    script.Game.RunFrames();
}

void PressKey(Script& script, const Node& step) {
    AllowOnly(step, {"name", "seconds"});
    const auto key = As<KeyCode>(step.IsMap() ? Required(step, "name") : step);
    // The press and the release are separate events with game time between them, 0.05 seconds
    // unless the step says otherwise, so that frames can see the key held down.
    Input::Inject(platform::KeyEvent{key, true});
    script.Game.RunSeconds(ValueOr(step, "seconds", 0.05));
    Input::Inject(platform::KeyEvent{key, false});
    script.Game.RunFrames();
}

void LoadScene(Script& script, const Node& step) {
    Scenes::Load(step.AsText());
    script.Game.RunFrames();
}

void OpenTemplate(Script& script, const Node& step) {
    AllowOnly(step, {"template", "under"});
    GameObject* parent = nullptr;
    if (const Node* path = step.Find("under")) {
        // Looked up before the template is instantiated, so a wrong path fails without leaving a
        // new object in the scene.
        parent = Scenes::Active().Root().Find(path->AsText());
        if (!parent) path->Fail("there is no such object");
    }
    Instantiate(LoadTemplate((step.IsMap() ? Required(step, "template") : step).AsText()), {.Parent = parent});
    script.Game.RunFrames();
}

Objection SceneIsLoaded(Session& game, const Node& address) {
    // Asks whether the game runs first, so that the scenes are not consulted after it has quit. A
    // game that has quit counts as having no scene loaded.
    if (game.IsRunning() && Scenes::Find(address.AsText())) return std::nullopt;
    return Format("{0} is not loaded", address.Text);
}

// In their order. A wait is met only by lines logged since it began.
Objection WasLogged(Session& game, const Node& texts) {
    auto line = game.LogLines().begin() + static_cast<std::ptrdiff_t>(game.WaitLine());
    for (const Node& text : texts.IsScalar() ? std::vector{texts} : texts.AsList()) {
        // Each search starts just after the previous match. With the texts a, b and the lines "b",
        // "a", "b", the first search stops at the second line and the next at the third. With only
        // "b", "a" the second search fails. One line cannot serve two texts.
        line = std::find_if(line, game.LogLines().end(), [&](const LogEntry& entry) {
            return entry.Message.find(text.AsText()) != std::string::npos;
        });
        if (line++ == game.LogLines().end()) return Format("\"{0}\" has not been logged in its turn", text.Text);
    }
    return std::nullopt;
}

// Whether the newest line with one text has the other, as in {of: "skeleton plays", has: ClockAbilityState}.
Objection WasLastLogged(Session& game, const Node& wanted) {
    AllowOnly(wanted, {"of", "has"});
    const std::string of = As<std::string>(Required(wanted, "of")), has = As<std::string>(Required(wanted, "has"));
    const auto& lines = game.LogLines();
    // Searches from the newest line back through the whole log. Unlike `logged` it pays no heed to
    // the wait line, so a line from before the wait can satisfy it.
    const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                   [&](const LogEntry& entry) { return entry.Message.find(of) != std::string::npos; });
    if (last == lines.rend()) return Format("\"{0}\" has not been logged", of);
    if (last->Message.find(has) != std::string::npos) return std::nullopt;
    return Format("the last \"{0}\" was \"{1}\"", of, last->Message);
}

Objection IsRunning(Session& game, const Node& wanted) {
    if (game.IsRunning() == As<bool>(wanted)) return std::nullopt;
    return game.IsRunning() ? "the game is still running" : "the game has quit";
}

} // namespace

void AddBasicWords(Vocabulary& words) {
    words.SetupSteps["include"] = [](Script& script, const Node& step) { script.Include(step); };
    words.SetupSteps["allowError"] = [](Script& script, const Node& step) { script.Game.AllowError(step.AsText()); };
    words.SetupSteps["calendar"] = MoveCalendar;
    words.SetupSteps["quit"] = [](Script& script, const Node&) { script.Game.Quit(); };
    words.SetupSteps["restart"] = Restart;
    words.SetupSteps["repeat"] = Repeat;

    words.Steps["wait"] = Wait;
    words.Steps["expect"] = Expect;
    words.Steps["window"] = [](Script& script, const Node& step) { Resize(script, ParseWindowSize(step.AsText())); };
    words.Steps["turn"] = [](Script& script, const Node&) {
        // Swaps width and height, so 1280 by 720 becomes 720 by 1280 and a second `turn` restores
        // it.
        Resize(script, {Screen::WindowSize().y, Screen::WindowSize().x});
    };
    words.Steps["focus"] = SetFocus;
    words.Steps["key"] = PressKey;
    words.Steps["load"] = LoadScene;
    words.Steps["open"] = OpenTemplate;

    words.Conditions["scene"] = SceneIsLoaded;
    words.Conditions["logged"] = WasLogged;
    words.Conditions["lastLogged"] = WasLastLogged;
    words.Conditions["running"] = IsRunning;
}

} // namespace dravelund::playtest
