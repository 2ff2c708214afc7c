#include "core/ecs/clock/time_tracker.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "playtest/arguments.h"
#include "playtest/finger.h"
#include "playtest/sight.h"

// Seeded random input, to shake out what no script thinks of.
namespace dravelund::playtest {
namespace {

constexpr std::string_view RunScene = "scenes/game";
// A run paused this long with nothing to tap is stuck.
constexpr double StuckAfterSeconds = 15;

struct Tally {
    int Taps = 0, Drags = 0, Turns = 0, FocusLosses = 0;
    int Total() const { return Taps + Drags + Turns + FocusLosses; }
};

class Monkey {
public:
    Monkey(Script& script, const Node& step, std::uint64_t seed) : _script(script), _step(step), _random(seed) {}

    // Returns early when the run is over and its scene gone.
    void Play(double seconds) {
        const double start = Game().Clock().Seconds(), end = start + seconds;
        _stuckSince = start;
        while (Game().Clock().Seconds() < end && IsInRun()) {
            const float roll = _random.Value();
            if (roll < 0.45f)
                Tap();
            else if (roll < 0.8f)
                Drag();
            else if (roll < 0.87f)
                Turn();
            else if (roll < 0.94f)
                LoseFocus();
            Idle(_random.Range(0.05f, 0.8f));
        }
        _finger.Release();
        if (Game().IsRunning()) Game().RunFrames();
        Log::Info("The monkey gave {0} inputs in {1} s of a run: {2} taps, {3} drags, {4} turns, {5} losses of focus",
                  _tally.Total(), std::round(Game().Clock().Seconds() - start), _tally.Taps, _tally.Drags, _tally.Turns,
                  _tally.FocusLosses);
    }

private:
    Session& Game() { return _script.Game; }

    bool IsInRun() { return Game().IsRunning() && Scenes::Find(std::string(RunScene)); }

    Vec2 RandomPoint() { return Vec2(_random.Value(), _random.Value()) * Vec2(Screen::Size()); }

    // Half of the taps land on something that can be worked, as a curious player's would.
    void Tap() {
        ++_tally.Taps;
        std::vector<Vec2> usable;
        if (_random.Value() < 0.5f)
            for (const Ref<Control>& control : Scenes::FindAll<Control>())
                if (IsReachable(*control)) usable.push_back(VisibleScreenRect(control->GetObject()).value().Center());
        const Vec2 point = usable.empty() ? RandomPoint() : usable[_random.Range(0, static_cast<int>(usable.size()))];
        _finger.Tap(Game(), point);
    }

    // Mostly in the lower half, where the thumbs rest on the joysticks.
    void Drag() {
        ++_tally.Drags;
        Vec2 from = RandomPoint();
        if (_random.Value() < 0.7f) from.y *= 0.5f;
        const Vec2 by = _random.InsideUnitCircle() * static_cast<float>(std::min(Screen::Size().x, Screen::Size().y));
        _finger.Press(from);
        Game().RunFrames();
        _finger.Slide(Game(), from + by * 0.4f, _random.Range(0.05f, 1.5f));
        Idle(_random.Range(0.0f, 1.0f));
        _finger.Release();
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
        Input::Inject(platform::FocusEvent{true});
    }

    // Runs the frames, and watches for a run that is held paused with no way out.
    void Idle(double seconds) {
        const double end = Game().Clock().Seconds() + seconds;
        do {
            Game().RunFrames();
            Watch();
        } while (Game().Clock().Seconds() < end && IsInRun());
    }

    void Watch() {
        const double now = Game().Clock().Seconds();
        const Ref<TimeTracker> clock = IsInRun() ? TimeTracker::Instance() : nullptr;
        if (!clock || !clock->IsPaused() || HasWayOut()) {
            _stuckSince = now;
            return;
        }
        if (now - _stuckSince > StuckAfterSeconds)
            _step.Fail("after {0} inputs the run has been paused for {1} s with nothing to tap", _tally.Total(),
                       StuckAfterSeconds);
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
    Finger _finger{3};
    Tally _tally;
    double _stuckSince = 0;
};

void PlayMonkey(Script& script, const Node& step) {
    AllowOnly(step, {"seconds", "seed"});
    // Each monkey of a script plays differently, also when a `repeat` plays the same step again.
    static std::uint64_t monkeys = 0;
    const auto seed = ValueOr<std::uint64_t>(step, "seed", script.Game.Options().Seed) + 7919 * monkeys++;
    Monkey(script, step, seed).Play(As<double>(Required(step, "seconds")));
}

} // namespace

void AddMonkeyWords(Vocabulary& words) {
    words.Steps["monkey"] = PlayMonkey;
}

} // namespace dravelund::playtest
