#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "playtest/arguments.h"
#include "playtest/bot.h"
#include "playtest/finger.h"
#include "playtest/sight.h"

// Touching the screen, and looking at it.
namespace dravelund::playtest {
namespace {

// Like a player, a step gives a control this long to slide in and come free.
constexpr double Patience = 5;
constexpr float TowardsShare = 0.1f; // of the screen's width: a full push of the joystick

Vec2 ShareOfScreen(const Node& node) {
    return As<Vec2>(node) * Vec2(Screen::Size());
}

Vec2 MiddleOf(const GameObject& object) {
    return VisibleScreenRect(object).value().Center();
}

// Finds the first such object that can be worked.
Objection Reach(const std::string& name, Vec2& point) {
    Objection objection = Format("nothing visible is called \"{0}\"", name);
    for (const GameObject* object : FindVisible(name)) {
        objection = WhyUnreachable(*object);
        point = MiddleOf(*object);
        if (!objection) break;
    }
    return objection;
}

// A name, or [x, y] as shares of the screen from its lower left.
Vec2 AwaitPoint(Script& script, const Node& target) {
    if (target.IsList()) return ShareOfScreen(target);
    Vec2 point(-1000);
    script.Await(
        [&]() -> Objection {
            const Vec2 before = point;
            if (Objection objection = Reach(target.AsText(), point)) return objection;
            return Length(point - before) < StillInPixels ? Objection()
                                                          : Format("\"{0}\" is still moving", target.Text);
        },
        Patience);
    return point;
}

// The end of a drag need only be seen.
Vec2 VisiblePoint(const Node& target) {
    if (target.IsList()) return ShareOfScreen(target);
    const std::vector<GameObject*> found = FindVisible(target.AsText());
    if (found.empty()) target.Fail("nothing visible is called \"{0}\"", target.Text);
    return MiddleOf(*found.front());
}

// Where a drag that goes `towards: portal` ends, as a player who sees the portal on the screen would drag.
Vec2 TowardsGoal(const Node& towards, Vec2 from) {
    if (towards.AsText() != "portal") towards.Fail("a drag goes towards the portal, not \"{0}\"", towards.Text);
    const Vec2 way = WayToGoal();
    if (way == Vec2()) towards.Fail("there is no portal to drag towards");
    return from + way * (TowardsShare * static_cast<float>(Screen::Size().x));
}

void Drag(Script& script, const Node& step) {
    AllowOnly(step, {"from", "to", "by", "towards", "seconds", "hold", "mouse"});
    const Vec2 from = AwaitPoint(script, Required(step, "from"));
    const Node* by = step.Find("by");
    const Node* towards = step.Find("towards");
    const Vec2 to = by        ? from + ShareOfScreen(*by)
                    : towards ? TowardsGoal(*towards, from)
                              : VisiblePoint(Required(step, "to"));

    Finger finger(ValueOr(step, "mouse", false) ? Touch::MouseId : 1);
    finger.Press(from);
    script.Game.RunFrames();
    finger.Slide(script.Game, to, ValueOr(step, "seconds", 0.3));
    script.Game.RunSeconds(ValueOr(step, "hold", 0.0));
    finger.Release();
    script.Game.RunFrames(2);
}

// Two fingers about `at`, side by side, from `from` apart to `to` apart (shares of the screen's width).
void Pinch(Script& script, const Node& step) {
    AllowOnly(step, {"at", "from", "to", "seconds"});
    const Vec2 at = VisiblePoint(Required(step, "at"));
    const float width = static_cast<float>(Screen::Size().x);
    const auto apart = [&](const char* key) { return Vec2(As<float>(Required(step, key)) * width / 2, 0); };
    const Vec2 from = apart("from"), to = apart("to");
    Finger left(1), right(2);
    left.Press(at - from);
    right.Press(at + from);
    script.Game.RunFrames();
    const int frames = std::max(1, CeilToInt(ValueOr(step, "seconds", 0.5) * DefaultFrameRate));
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec2 half = Lerp(from, to, static_cast<float>(frame) / frames);
        left.MoveTo(at - half);
        right.MoveTo(at + half);
        script.Game.RunFrames();
    }
    left.Release();
    right.Release();
    script.Game.RunFrames(2);
}

// A name or a point; or `{any: [NAMES]}`, the first of them that can be worked at once, and no tap when none can.
void Tap(Script& script, const Node& step) {
    if (!step.IsMap()) return Finger().Tap(script.Game, AwaitPoint(script, step));
    AllowOnly(step, {"any"});
    Vec2 point;
    for (const Node& name : Required(step, "any").AsList())
        if (!Reach(name.AsText(), point)) return Finger().Tap(script.Game, point);
    script.Game.RunFrames();
}

void Scroll(Script& script, const Node& step) {
    AllowOnly(step, {"over", "notches"});
    const Vec2 point = AwaitPoint(script, Required(step, "over"));
    Input::Inject(platform::MouseEvent{platform::PointerAction::Move, Screen::ToWindow(point)});
    Input::Inject(platform::WheelEvent{{0, As<float>(Required(step, "notches"))}});
    script.Game.RunFrames(2);
}

void Shoot(Script& script, const Node& step) {
    script.Game.Photograph(step.AsText());
    for (Objection (*find)() : {FindBadLabels, FindCrossings, FindBareBands})
        if (const Objection objection = find()) step.Fail(*objection);
}

// Lifts a test of one text to a condition on a text or a list of them.
Vocabulary::Condition ForEach(Objection (*judge)(const std::string&)) {
    return [judge](Session& game, const Node& texts) -> Objection {
        if (!game.IsRunning()) return "the game has quit";
        for (const Node& text : texts.IsScalar() ? std::vector{texts} : texts.AsList())
            if (Objection objection = judge(text.AsText())) return objection;
        return std::nullopt;
    };
}

Objection ShowsText(const std::string& text) {
    const auto shows = [&](const Ref<Label>& label) { return label->PlainText().find(text) != std::string::npos; };
    return std::ranges::any_of(VisibleLabels(), shows) ? Objection() : Format("no visible label says \"{0}\"", text);
}

Objection IsVisible(const std::string& name) {
    return FindVisible(name).empty() ? Format("nothing visible is called \"{0}\"", name) : Objection();
}

Objection IsGone(const std::string& name) {
    return FindVisible(name).empty() ? Objection() : Format("\"{0}\" is still visible", name);
}

// A backdrop that fades out stays in place, and only its picture goes: so a name is clear once nothing of it or below
// it draws, which a gone one never does.
Objection IsClear(const std::string& name) {
    constexpr float Faintest = 1.0f / 255;
    for (const GameObject* object : FindVisible(name))
        for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>())
            if (graphic->Enabled() && graphic->GetColor().A * Canvas::StateOf(graphic->GetObject()).Tint.A >= Faintest)
                return Format("{0} still shows", graphic->GetObject().Path());
    return std::nullopt;
}

Objection IsUsable(const std::string& name) {
    Vec2 point;
    return Reach(name, point);
}

} // namespace

void AddInterfaceWords(Vocabulary& words) {
    words.Steps["tap"] = Tap;
    words.Steps["drag"] = Drag;
    words.Steps["pinch"] = Pinch;
    words.Steps["scroll"] = Scroll;
    words.Steps["shot"] = Shoot;

    words.Conditions["text"] = ForEach(ShowsText);
    words.Conditions["visible"] = ForEach(IsVisible);
    words.Conditions["gone"] = ForEach(IsGone);
    words.Conditions["clear"] = ForEach(IsClear);
    words.Conditions["usable"] = ForEach(IsUsable);
}

} // namespace dravelund::playtest
