#include "core/ecs/clock/time_tracker.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "playtest/arguments.h"
#include "playtest/finger.h"
#include "playtest/holdings.h"
#include "playtest/sight.h"
#include "shell/scene_loading/scene_loader.h"

// Seeded random input, to shake out what no script thinks of.
namespace dravelund::playtest {
namespace {

constexpr std::string_view RunScene = "scenes/game";
// A screen with nothing to tap this long, or a run held paused so, is stuck.
constexpr double StuckAfterSeconds = 15;
// How often the monkey that goes everywhere looks at what the player holds.
constexpr double HoldingsCheckSeconds = 2;
constexpr std::string_view StartedUp = "App Initialization complete";

struct Tally {
    int Taps = 0, Drags = 0, Turns = 0, FocusLosses = 0, CalendarJumps = 0, Restarts = 0, Launches = 0;
    int Total() const { return Taps + Drags + Turns + FocusLosses + CalendarJumps + Restarts; }
};

// A run's monkey stays in its run and ends with it. One that goes everywhere also works the menus, moves the
// calendar, quits and starts the game again, and fails when the player loses anything but by spending it.
class Monkey {
public:
    // `worked` holds what the monkeys of a script have tapped.
    Monkey(Script& script, const Node& step, std::uint64_t seed, bool everywhere, std::set<std::string>& worked)
        : _script(script), _step(step), _random(seed), _everywhere(everywhere), _worked(worked) {}

    void Play(double seconds) {
        const double start = Game().Clock().Seconds(), end = start + seconds;
        _stuckSince = _checkedAt = start;
        _readLines = Game().LogLines().size();
        const auto lines = std::span(Game().LogLines()).subspan(std::min(Game().LaunchLine(), _readLines));
        _isStartedUp = Game().IsRunning() && std::ranges::any_of(lines, [](const LogEntry& line) {
                           return line.Message.find(StartedUp) != std::string::npos;
                       });
        if (_isStartedUp) TakeStock();
        while (Game().Clock().Seconds() < end && IsInPlay()) {
            if (!Game().IsRunning()) Launch();
            const float roll = _random.Value();
            if (roll < 0.45f)
                Tap();
            else if (roll < 0.78f)
                Drag();
            else if (roll < 0.85f)
                Turn();
            else if (roll < 0.92f)
                LoseFocus();
            else if (_everywhere && roll < 0.95f)
                JumpCalendar();
            else if (_everywhere && roll < 0.965f)
                Restart();
            Idle(_random.Range(0.05f, 0.8f));
        }
        _finger.Release();
        if (Game().IsRunning()) Game().RunFrames();
        Report(start);
    }

private:
    Session& Game() { return _script.Game; }

    bool IsInRun() { return Game().IsRunning() && Scenes::Find(std::string(RunScene)); }
    bool IsInPlay() { return _everywhere || IsInRun(); }

    Vec2 RandomPoint() { return Vec2(_random.Value(), _random.Value()) * Vec2(Screen::Size()); }

    // Half of the taps land on something that can be worked, as a curious player's would. An impatient player taps
    // twice at once, and a clumsy one has a second finger down.
    void Tap() {
        ++_tally.Taps;
        const Vec2 point = TapTarget();
        const float manner = _random.Value();
        if (manner < 0.1f) {
            _finger.Tap(Game(), point);
            if (Game().IsRunning()) _finger.Tap(Game(), point);
        } else if (manner < 0.18f) {
            Finger other(4);
            other.Press(TapTarget());
            Game().RunFrames();
            if (Game().IsRunning()) _finger.Tap(Game(), point);
            if (Game().IsRunning()) other.Release();
        } else {
            _finger.Tap(Game(), point);
        }
    }

    // Mostly what it has not worked yet, so that it goes further than the first screens.
    Vec2 TapTarget() {
        if (_random.Value() >= 0.5f) return RandomPoint();
        std::vector<Ref<Control>> usable = Scenes::FindAll<Control>();
        std::erase_if(usable, [](const Ref<Control>& control) { return !IsReachable(*control); });
        const auto name = [](const Ref<Control>& control) {
            return Scenes::Active().Name() + ": " + control->GetObject().Path();
        };
        std::vector<Ref<Control>> untried = usable;
        std::erase_if(untried, [&](const Ref<Control>& control) { return _worked.contains(name(control)); });
        if (!untried.empty() && _random.Value() < 0.7f) usable = std::move(untried);
        if (usable.empty()) return RandomPoint();
        const Ref<Control>& chosen = usable[_random.Range(0, static_cast<int>(usable.size()))];
        _worked.insert(name(chosen));
        return VisibleScreenRect(chosen->GetObject()).value().Center();
    }

    // Mostly in the lower half, where the thumbs rest on the joysticks.
    void Drag() {
        ++_tally.Drags;
        Vec2 from = RandomPoint();
        if (_random.Value() < 0.7f) from.y *= 0.5f;
        const Vec2 by = _random.InsideUnitCircle() * static_cast<float>(std::min(Screen::Size().x, Screen::Size().y));
        _finger.Press(from);
        Game().RunFrames();
        if (Game().IsRunning()) _finger.Slide(Game(), from + by * 0.4f, _random.Range(0.05f, 1.5f));
        Idle(_random.Range(0.0f, 1.0f));
        if (Game().IsRunning()) _finger.Release();
    }

    void Turn() {
        ++_tally.Turns;
        _finger.Release();
        Game().Resize({Screen::WindowSize().y, Screen::WindowSize().x});
    }

    void LoseFocus() {
        ++_tally.FocusLosses;
        _finger.Release();
        Input::Inject(platform::FocusEvent{false});
        Idle(_random.Range(0.1f, 3.0f));
        if (Game().IsRunning()) Input::Inject(platform::FocusEvent{true});
    }

    // Mostly on, a few hours or days, as a player who comes back later does; sometimes back, as one who sets the
    // phone's clock does.
    void JumpCalendar() {
        ++_tally.CalendarJumps;
        const double hours = _random.Value() < 0.5f ? _random.Range(1.0f, 30.0f) : _random.Range(24.0f, 24.0f * 8);
        Game().Clock().MoveCalendar(TimeSpan::FromHours(_random.Value() < 0.25f ? -hours : hours));
    }

    void Restart() {
        ++_tally.Restarts;
        _finger.Release();
        Game().RunFrames();
        TakeStock();
        Game().Quit();
        Launch(false);
    }

    // Quitting keeps everything that the player held the moment before, but for what may have been spent since the
    // last look when the game quit by itself. A run keeps what it earns in memory until it ends, and loses it to a
    // quit: of a run, only what was saved counts.
    void Launch(bool byItself = true) {
        const std::optional<Holdings>& before = _heldInRun ? _savedInRun : _held;
        if (before && !_reset)
            RequireKept(*before, SavedHoldings(Game()), byItself || _heldInRun, true,
                        byItself ? "the game's quitting by itself" : "quitting");
        _held = SavedHoldings(Game());
        _reset = _isStartedUp = _heldInRun = false;
        ++_tally.Launches;
        Game().EnsureRunning();
        _stuckSince = _checkedAt = Game().Clock().Seconds();
    }

    void RequireKept(const Holdings& before, const std::optional<Holdings>& after, bool mayHaveSpent, bool acrossQuit,
                     std::string_view when) {
        if (const Objection lost = LossesBetween(before, after.value_or(Holdings{}), mayHaveSpent, acrossQuit))
            _step.Fail("after {0} inputs, {1} lost what the player held: {2}", _tally.Total(), when, *lost);
    }

    // Runs the frames, and watches for a screen with no way out and for anything that the player loses.
    void Idle(double seconds) {
        const double end = Game().Clock().Seconds() + seconds;
        do {
            Game().RunFrames();
            Watch();
            if (_everywhere) ReadLog();
        } while (Game().Clock().Seconds() < end && IsInPlay() && Game().IsRunning());
    }

    void Watch() {
        const double now = Game().Clock().Seconds();
        if (!IsBlocked()) {
            _stuckSince = now;
            return;
        }
        if (now - _stuckSince > StuckAfterSeconds)
            _step.Fail("after {0} inputs, {1} has had nothing to tap for {2} s", _tally.Total(), Whereabouts(),
                       StuckAfterSeconds);
    }

    bool IsBlocked() {
        if (!Game().IsRunning()) return false;
        if (!IsInRun()) return _everywhere && !HasWayOut();
        const Ref<TimeTracker> clock = TimeTracker::Instance();
        return clock && clock->IsPaused() && !HasWayOut();
    }

    std::string Whereabouts() {
        if (SceneLoader::GetInstance().IsLoading()) return "the loading of a scene";
        return IsInRun() ? "a paused run" : Format("the scene {0}", Scenes::Active().Name());
    }

    // The start-up, and what the player chose to give up, also when the game has just quit.
    void ReadLog() {
        for (; _readLines < Game().LogLines().size(); ++_readLines) {
            const std::string& line = Game().LogLines()[_readLines].Message;
            if (GivesUp(line, _isStartedUp, _held ? _held->SaveCount : 0)) _reset = true;
            if (line.find(StartedUp) != std::string::npos) {
                _isStartedUp = true;
                // What the launch read must be what the last quit left, unless the player chose otherwise.
                if (_held && !_reset) RequireKept(*_held, HeldHoldings(Game()), false, false, "the launch");
                _held = HeldHoldings(Game());
            }
        }
        if (Game().IsRunning() && Game().Clock().Seconds() - _checkedAt >= HoldingsCheckSeconds) TakeStock();
    }

    // What the player holds may have been spent since the last look, but no progress may have gone.
    void TakeStock() {
        if (!_isStartedUp) return;
        _checkedAt = Game().Clock().Seconds();
        const std::optional<Holdings> now = HeldHoldings(Game());
        if (!now) return;
        _heldInRun = IsInRun();
        _savedInRun = _heldInRun ? SavedHoldings(Game()) : std::nullopt;
        if (_held && !_reset) RequireKept(*_held, now, true, false, "playing");
        _held = now;
        _reset = false;
    }

    void Report(double start) {
        Log::Info("The monkey gave {0} inputs in {1} s: {2} taps, {3} drags, {4} turns, {5} losses of focus, {6} "
                  "calendar jumps, {7} restarts and {8} launches",
                  _tally.Total(), std::round(Game().Clock().Seconds() - start), _tally.Taps, _tally.Drags, _tally.Turns,
                  _tally.FocusLosses, _tally.CalendarJumps, _tally.Restarts, _tally.Launches);
        Log::Info("The monkeys have worked {0} controls: {1}", _worked.size(), Join(_worked, ", "));
    }

    static bool IsReachable(const Control& control) {
        return VisibleScreenRect(control.GetObject()) && !WhyUnreachable(control.GetObject());
    }

    static bool HasWayOut() {
        return std::ranges::any_of(Scenes::FindAll<Control>(),
                                   [](const Ref<Control>& control) { return IsReachable(*control); });
    }

    Script& _script;
    const Node& _step;
    RandomGenerator _random;
    bool _everywhere;
    Finger _finger{3};
    Tally _tally;
    double _stuckSince = 0, _checkedAt = 0;
    std::size_t _readLines = 0;
    std::optional<Holdings> _held, _savedInRun;
    std::set<std::string>& _worked;
    bool _isStartedUp = false, _reset = false, _heldInRun = false;
};

void PlayMonkey(Script& script, const Node& step) {
    AllowOnly(step, {"seconds", "seed", "everywhere"});
    // Each monkey of a script plays differently, also when a `repeat` plays the same step again.
    static std::uint64_t monkeys = 0;
    static std::set<std::string> worked;
    const auto seed = ValueOr<std::uint64_t>(step, "seed", script.Game.Options().Seed) + 7919 * monkeys++;
    Monkey(script, step, seed, ValueOr(step, "everywhere", false), worked).Play(As<double>(Required(step, "seconds")));
}

} // namespace

void AddMonkeyWords(Vocabulary& words) {
    words.Steps["monkey"] = PlayMonkey;
}

} // namespace dravelund::playtest
