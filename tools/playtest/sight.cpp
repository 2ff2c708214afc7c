#include "playtest/sight.h"

#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/scroll_rect.h"
#include "shell/widgets/orientation/safe_area.h"

#include <array>

namespace dravelund::playtest {
namespace {

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Such as "pause.continue".
bool LooksLikeKey(std::string_view text) {
    const auto isWord = [](std::string_view word) {
        return !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    };
    const auto words = Split(text, '.');
    return words.size() > 1 && std::ranges::all_of(words, isWord) && words[0].size() > 2 && std::isalpha(words[0][0]) &&
           !std::isdigit(words[1][0]);
}

// The smallest text that reads on a phone at arm's length, in the units the layouts are written in.
constexpr float SmallestText = 36;
// What a size may lose in the search for the largest that fits.
constexpr float SizeSlack = 0.05f;
// A scale that has held this many frames is at rest.
constexpr int SettlingFrames = 3;

const ScaleWatch* current = nullptr;

// What drawing may stray past an edge, in the layouts' units: the rounding of a layout's sums. A glyph's bounds are
// taken without the margin its smoothing is drawn in, so a letter that reaches this far past its box is set across it.
constexpr float StrayUnits = 1;
// How near two edges must come to be taken for one: a back laid over the whole of a row, a backdrop over the whole
// screen, a band beside a backdrop.
constexpr float NearUnits = 8;
// A band of the clear colour as wide as this is a gap between two pictures, not a missing one.
constexpr int FewPixels = 4;
// Drawn where nothing else is, in place of the clear colour, to find what is bare: a green that no screen uses.
constexpr Color Bare{0, 1, 0, 1};

// Left, bottom, right and top.
using Sides = std::array<bool, 4>;
constexpr std::array<const char*, 4> SideNames{"left", "bottom", "right", "top"};

// Pixels to a unit of the layouts, which are written for 1080 x 1920 and fit the screen as an overlay canvas does.
float PixelsPerLayoutUnit() {
    const auto upright = [](Vec2 size) { return Vec2(std::min(size.x, size.y), std::max(size.x, size.y)); };
    const Vec2 ratio = upright(glm::max(Screen::Size(), 1)) / Vec2(1080, 1920);
    return std::min(ratio.x, ratio.y);
}

float StrayPixels() {
    return StrayUnits * PixelsPerLayoutUnit();
}

float NearPixels() {
    return NearUnits * PixelsPerLayoutUnit();
}

// How far `inner` reaches past `outer` at each side, in pixels: left, bottom, right and top.
std::array<float, 4> Reach(const Rect& inner, const Rect& outer) {
    const Vec2 low = outer.Min() - inner.Min(), high = inner.Max() - outer.Max();
    return {low.x, low.y, high.x, high.y};
}

// The sides at which `inner` reaches past `outer`, by more than a stray.
Sides Beyond(const Rect& inner, const Rect& outer, float stray = StrayPixels()) {
    const std::array<float, 4> reach = Reach(inner, outer);
    return {reach[0] > stray, reach[1] > stray, reach[2] > stray, reach[3] > stray};
}

// The sides, and the farthest that `inner` reaches past `outer` at any of them, in the layouts' units, so that a fault
// says how much its screen must give.
std::string Named(const Sides& sides, const Rect& inner, const Rect& outer) {
    std::vector<std::string> names;
    float farthest = 0;
    for (int side = 0; side < 4; ++side)
        if (sides[side]) {
            names.emplace_back(SideNames[side]);
            farthest = std::max(farthest, Reach(inner, outer)[side]);
        }
    return Format("the {0}, by {1} units", Join(names, " and the "), ToText(farthest / PixelsPerLayoutUnit(), "0.#"));
}

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min()), max = glm::min(a.Max(), b.Max());
    return min.x < max.x && min.y < max.y ? std::optional(Rect::Between(min, max)) : std::nullopt;
}

// A canvas inside another draws its own layer over what comes before it, apart from the frames and views below.
bool OwnLayer(const GameObject& object) {
    return object.GetComponent<Canvas>() && object.Parent() && object.Parent()->GetComponentInParent<Canvas>();
}

// A nine-sliced picture, as panels, cards, rows and buttons are framed.
bool IsFrame(const GameObject& object) {
    const Ref<Image> image = object.GetComponent<Image>();
    return image && image->IsActiveAndEnabled() && image->GetColor().A > 0 && image->GetSprite() &&
           image->GetSprite()->Shape().Border != Vec4() && VisibleScreenRect(object);
}

// The frame of the nearest object above that has one: its own picture, or one laid over the whole of it beneath the
// branch that holds the object, as a row's back is.
const GameObject* FrameAround(const GameObject& object) {
    const GameObject* branch = &object;
    for (const GameObject* above = object.Parent(); above && RectTransform::Of(above) && !OwnLayer(*branch);
         branch = above, above = above->Parent()) {
        if (IsFrame(*above)) return above;
        const Rect whole = RectTransform::Of(above)->WorldBounds();
        for (const GameObject* child : above->Children())
            if (child != branch && IsFrame(*child) &&
                Beyond(whole, RectTransform::Of(child)->WorldBounds(), NearPixels()) == Sides{} &&
                Beyond(RectTransform::Of(child)->WorldBounds(), whole, NearPixels()) == Sides{})
                return child;
    }
    return nullptr;
}

// The nearest scroll view above, unless a mask that does not scroll lies nearer: that crops what it holds by design,
// as a window or a ray's reach does.
const GameObject* ViewAround(const GameObject& object) {
    for (const GameObject *above = object.Parent(), *below = &object;
         above && RectTransform::Of(above) && !OwnLayer(*below); below = above, above = above->Parent()) {
        if (above->GetComponent<ScrollRect>()) return above;
        if (above->GetComponent<RectMask>()) return nullptr;
    }
    return nullptr;
}

// The sides of its frame across which an object was set on purpose: those at which it, or what holds it below the
// frame, is anchored to its parent's edge and set past it, as a badge on a corner, a close button astride it or a veil
// over the whole screen are.
Sides SetAcross(const GameObject& object, const GameObject& frame) {
    Sides across{};
    const GameObject* holder = frame.Parent();
    for (const GameObject* at = &object; at != &frame && at != holder; at = at->Parent()) {
        const RectTransform* rect = RectTransform::Of(at);
        const RectTransform* parent = rect ? rect->ParentRect() : nullptr;
        if (!parent) break;
        const Vec2 min = rect->AnchorMin(), max = rect->AnchorMax();
        const Sides anchored{min.x <= 0, min.y <= 0, max.x >= 1, max.y >= 1};
        const Sides past = Beyond(rect->WorldBounds(), parent->WorldBounds(), 0);
        for (int side = 0; side < 4; ++side)
            across[side] = across[side] || (anchored[side] && past[side]);
    }
    return across;
}

// The sides past which the greater part of `inner` lies: it is set beside the frame there, as a card under a strip,
// rather than spilling over its edge.
Sides Beside(const Rect& inner, const Rect& outer) {
    const Vec2 half = inner.Size() / 2.0f;
    return {outer.Min().x - inner.Min().x > half.x, outer.Min().y - inner.Min().y > half.y,
            inner.Max().x - outer.Max().x > half.x, inner.Max().y - outer.Max().y > half.y};
}

// A picture fainter than this is a light or a shade: a glow, a veil.
constexpr float FaintestEdge = 0.5f;

// Past every side of its frame, a picture is a veil or a light over the whole of it, and crosses none of its edges.
Sides Without(Sides sides, const Sides& excused) {
    if (std::ranges::all_of(sides, std::identity())) return {};
    for (int side = 0; side < 4; ++side)
        sides[side] = sides[side] && !excused[side];
    return sides;
}

// Whether a shade over that side of a scroll view says that more lies beyond it.
bool SaysItScrolls(const GameObject& view, int side) {
    const Ref<ScrollRect> scroll = view.GetComponent<ScrollRect>();
    if (!scroll) return false;
    const Axis axis = side % 2 == 0 ? Horizontal : Vertical;
    // The start of a row is its left, and that of a column its top.
    const bool end = axis == Horizontal ? side == 2 : side == 1;
    return std::ranges::any_of(Scenes::FindAll<ScrollEdgeFade>(), [&](const Ref<ScrollEdgeFade>& fade) {
        return &fade->ScrollView() == scroll.Get() && scroll->Scrolls(axis) && fade->Shows(end);
    });
}

// Whether that side of a view lies on the edge of a screen letterboxed in the window, which runs on past it with the
// band's picture: a shade there ends against that picture, so what the view cuts there is cut at the screen's edge.
bool EndsAtTheBands(const Rect& view, int side) {
    const Axis axis = side % 2 == 0 ? Horizontal : Vertical;
    return !Screen::IsTurned() && Screen::Corner()[axis] > NearPixels() &&
           std::abs(Reach(view, Rect::Between({}, Screen::Size()))[side]) <= NearPixels();
}

// What a view cuts of a drawing at one side and not at the other: at the screen's edge beside a band, or elsewhere
// with no shade there that says the view scrolls.
Sides CutUnsigned(const Rect& drawn, const GameObject& view, bool atTheBands) {
    const Rect bounds = RectTransform::Of(&view)->WorldBounds();
    const Sides beyond = Beyond(drawn, bounds);
    Sides cut{};
    for (int side = 0; side < 4; ++side)
        cut[side] =
            beyond[side] && !beyond[(side + 2) % 4] &&
            (atTheBands ? EndsAtTheBands(bounds, side) : !EndsAtTheBands(bounds, side) && !SaysItScrolls(view, side));
    return cut;
}

// A flat fill over the whole screen that a page of the whole window lays for itself, as a results page hides the run
// with, is its ground and no picture; one that the run or an ending lays beneath a page, as the shutter of a hero's
// fall does, is the dark that it stands in on purpose.
bool IsGroundOfAPage(const Image& image) {
    const GameObject& object = image.GetObject();
    if (image.GetSprite() || image.GetMaterial() || !image.IsActiveAndEnabled() ||
        !object.GetComponentInParent<UnsafeAreaFiller>())
        return false;
    const std::optional<Rect> shown = VisibleScreenRect(object);
    return shown && Beyond(Rect::Between({}, Screen::Size()), *shown, NearPixels()) == Sides{};
}

// The frame drawn again with the clear colour, every flat fill of it, which shows the same, and the solid ground of a
// page in a colour of their own, so that what is bare can be told from what is drawn dark; a veil over the whole of a
// page is lifted, as it draws nothing of its own over what lies beneath.
struct BareFrame {
    BareFrame() {
        std::vector<Color> clear;
        for (const Ref<Camera>& camera : Camera::AllEnabled()) {
            clear.push_back(camera->Background());
            _cameras.emplace_back(camera, camera->Background());
            camera->SetBackground(Bare);
        }
        for (const Ref<Image>& image : Scenes::FindAll<Image>()) {
            const Color color = image->GetColor();
            const bool ground = IsGroundOfAPage(*image);
            if ((!image->GetSprite() && std::ranges::find(clear, color) != clear.end()) || (ground && color.A >= 1)) {
                _fills.emplace_back(image, color);
                image->SetColor(Bare);
            } else if (ground) {
                _fills.emplace_back(image, color);
                image->SetAlpha(0);
            }
        }
        Picture = Display::Photograph();
    }
    ~BareFrame() {
        for (const auto& [camera, color] : _cameras)
            camera->SetBackground(color);
        for (const auto& [image, color] : _fills)
            image->SetColor(color);
    }
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    // The camera's passes may darken or tint it a little, but nothing else on a screen is so green.
    bool IsBare(Vec2i at) const {
        const Pixel pixel = Picture.At(at);
        return pixel.g >= 100 && pixel.r <= 40 && pixel.b <= 40;
    }

    Bitmap Picture;

private:
    std::vector<std::pair<Ref<Camera>, Color>> _cameras;
    std::vector<std::pair<Ref<Image>, Color>> _fills;
};

// Where a picture on a canvas in the world shows through the main camera, as a comic's page does; none for one on
// the screen's overlay, or at or behind the camera's plane.
std::optional<Rect> ShownInWorld(const GameObject& object) {
    const Ref<Camera> camera = Camera::Main();
    const RectTransform* rect = RectTransform::Of(&object);
    const CanvasState state = Canvas::StateOf(object);
    if (!camera || !rect || !state.IsShown || state.IsOverlay) return std::nullopt;
    const Rect local = rect->LocalRect();
    Vec2 min(std::numeric_limits<float>::infinity()), max(-min);
    for (const Vec2& corner : {local.Min(), local.Max(), Vec2(local.X, local.Max().y), Vec2(local.Max().x, local.Y)}) {
        const Vec3 point = camera->WorldToScreenPoint(rect->TransformPoint(Vec3(corner, 0)));
        if (point.z <= 0) return std::nullopt;
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return Rect::Between(min, max);
}

// Where the pictures (not flat fills, such as a rule under a heading) that reach across the whole screen show: from
// side to side for bands that lie along the rows, from top to bottom for those along the columns. Those are backdrops,
// on the screen or in the world.
std::vector<Rect> Backdrops(Vec2 screen, Axis band, float faintest = FaintestEdge) {
    std::vector<Rect> backdrops;
    for (const Ref<Image>& image : Scenes::FindAll<Image>()) {
        if (!image->IsActiveAndEnabled() || !image->GetSprite() || image->GetColor().A < faintest) continue;
        const GameObject& object = image->GetObject();
        std::optional<Rect> shown = VisibleScreenRect(object);
        if (!shown) shown = ShownInWorld(object);
        if (!shown) continue;
        const Sides shortOf = Beyond(Rect::Between({}, screen), *shown, NearPixels());
        if (band == Vertical ? !shortOf[0] && !shortOf[2] : !shortOf[1] && !shortOf[3]) backdrops.push_back(*shown);
    }
    return backdrops;
}

std::string Describe(Graphic& graphic) {
    const auto* label = dynamic_cast<const Label*>(&graphic);
    return label ? Format("\"{0}\" at {1}", label->PlainText(), graphic.GetObject().Path())
                 : Format("the picture {0}", graphic.GetObject().Path());
}

// Each way in which the graphic crosses what holds it.
void FindCrossingsOf(Graphic& graphic, std::vector<std::string>& faults) {
    const GameObject& object = graphic.GetObject();
    const std::optional<Rect> drawn = graphic.DrawnBounds();
    const std::optional<Rect> clip = Canvas::StateOf(object).Clip;
    const std::optional<Rect> shown = drawn && clip ? Overlap(*drawn, *clip) : drawn;
    if (!shown) return;
    const auto report = [&](const Sides& sides, const Rect& inner, const Rect& outer, const std::string& what) {
        if (std::ranges::any_of(sides, std::identity()))
            faults.push_back(Format("{0} {1} at {2}", Describe(graphic), what, Named(sides, inner, outer)));
    };
    if (dynamic_cast<const Label*>(&graphic)) {
        const Rect box = RectTransform::Of(&object)->WorldBounds();
        report(Beyond(*shown, box), *shown, box, "crosses its box");
    }
    // A light, a shade or a veil over the whole screen has no edge of its own to cross with.
    const bool edged =
        graphic.GetColor().A >= FaintestEdge && Beyond(Rect::Between({}, Screen::Size()), *shown) != Sides{};
    if (const GameObject* frame = FrameAround(object); frame && edged) {
        // Wholly outside it, a picture is set beside the frame and crosses none of its edges.
        const Rect bounds = RectTransform::Of(frame)->WorldBounds();
        if (Overlap(*shown, bounds))
            report(Without(Without(Beyond(*shown, bounds), SetAcross(object, *frame)), Beside(*shown, bounds)), *shown,
                   bounds, Format("crosses the frame of {0}", frame->Path()));
    }
    if (const GameObject* view = edged ? ViewAround(object) : nullptr) {
        const Rect bounds = RectTransform::Of(view)->WorldBounds();
        report(CutUnsigned(*drawn, *view, false), *drawn, bounds,
               Format("is cut by {0}, with no sign that it scrolls,", view->Path()));
        report(CutUnsigned(*drawn, *view, true), *drawn, bounds,
               Format("is cut by {0} at the screen's edge, against the band beyond it,", view->Path()));
    }
}

// What a scale makes of a text's height and width: the smaller, whichever way it faces.
float Shrinking(Vec3 scale) {
    return std::min(std::abs(scale.x), std::abs(scale.y));
}

} // namespace

std::vector<Ref<Label>> VisibleLabels() {
    std::vector<Ref<Label>> labels = Scenes::FindAll<Label>();
    std::erase_if(labels, [](const Ref<Label>& label) {
        return !label->Enabled() || label->Text().empty() || label->GetColor().A <= 0 ||
               !VisibleScreenRect(label->GetObject());
    });
    return labels;
}

std::vector<GameObject*> FindVisible(std::string_view name) {
    std::vector<GameObject*> found;
    for (const Ref<Label>& label : VisibleLabels())
        if (SameText(Trim(label->PlainText()), name)) found.push_back(&label->GetObject());
    const std::string ending = "/" + std::string(name);
    for (const Ref<RectTransform>& rect : Scenes::FindAll<RectTransform>()) {
        GameObject& object = rect->GetObject();
        if (ending.ends_with(object.Name()) && ("/" + object.Path()).ends_with(ending) && VisibleScreenRect(object))
            found.push_back(&object);
    }
    return found;
}

Objection WhyUnreachable(const GameObject& object) {
    if (!EventSystem::Current()) return "the scene takes no input";
    const Ref<Control> control = object.GetComponentInParent<Control>();
    if (control && !control->IsUsable()) return Format("{0} is disabled", control->GetObject().Path());

    const GameObject* hit = EventSystem::Raycast(VisibleScreenRect(object).value().Center());
    if (!hit) return Format("{0} takes no touch", object.Path());
    const bool reached =
        control ? hit->GetComponentInParent<Control>() == control : hit->IsChildOf(object) || object.IsChildOf(*hit);
    return reached ? Objection() : Format("{0} is covered by {1}", object.Path(), hit->Path());
}

std::optional<Vec2> FindReachable(const std::vector<std::string>& targets) {
    for (const std::string& target : targets)
        for (const GameObject* object : FindVisible(target))
            if (!WhyUnreachable(*object)) return RectTransform::Of(object)->WorldBounds().Center();
    return std::nullopt;
}

ScaleWatch::ScaleWatch(Session& session) {
    session.AfterFrame.Subscribe(&_subscriptions, [this] { Note(); });
    current = this;
}

ScaleWatch::~ScaleWatch() {
    if (current == this) current = nullptr;
}

const ScaleWatch* ScaleWatch::Current() {
    return current;
}

// Only scales other than 1 are kept: one that is missing was 1, or its object was not there, and either way it has
// just changed.
void ScaleWatch::Note() {
    ++_frame;
    std::unordered_map<const Transform*, Seen> seen;
    std::unordered_map<const Transform*, Placed> placed;
    Canvas::ForEachRoot(CanvasMode::Overlay, [&](const Canvas& canvas) {
        for (const Ref<RectTransform>& rect : canvas.GetObject().GetComponentsInChildren<RectTransform>()) {
            const Placed now{rect->LocalPosition(), rect->LocalRotation(), rect->LocalScale()};
            const auto was = _placed.find(rect.Get());
            const bool still = was != _placed.end() && was->second.Position == now.Position &&
                               was->second.Rotation == now.Rotation && was->second.Scale == now.Scale;
            placed.emplace(rect.Get(),
                           Placed{now.Position, now.Rotation, now.Scale, still ? was->second.Since : _frame});
            const Vec3 scale = rect->LocalScale();
            if (scale == Vec3(1) || rect.Get() == &canvas.GetRect()) continue;
            const auto before = _seen.find(rect.Get());
            const bool held = before != _seen.end() && before->second.Scale == scale;
            seen.emplace(rect.Get(), Seen{scale, held ? before->second.Since : _frame});
        }
    });
    _seen = std::move(seen);
    _placed = std::move(placed);
}

bool ScaleWatch::Moving(const Transform& transform) const {
    for (const Transform* at = &transform; at; at = at->Parent()) {
        const auto found = _placed.find(at);
        if (found != _placed.end() && found->second.Since > _frame - SettlingFrames) return true;
    }
    return false;
}

bool ScaleWatch::InFlight(const Transform& transform) const {
    const auto found = _seen.find(&transform);
    return found != _seen.end() && found->second.Since > _frame - SettlingFrames;
}

float ScaleWatch::ScaleAtRest(const Label& label) const {
    float scale = 1;
    for (const Transform* transform = &label.GetObject().GetTransform(); transform; transform = transform->Parent()) {
        // The top canvas turns its units into pixels. Most are in the layouts' units, but one that is sized for the
        // device's inches has its own.
        const Transform* parent = transform->Parent();
        const Ref<Canvas> canvas = transform->GetObject().GetComponent<Canvas>();
        if (canvas && (!parent || !parent->GetObject().GetComponentInParent<Canvas>()))
            return scale * canvas->ScaleFactor() / PixelsPerLayoutUnit();
        if (!InFlight(*transform)) scale *= Shrinking(transform->LocalScale());
    }
    return scale;
}

Objection FindBadLabels() {
    std::vector<std::string> faults;
    for (const Ref<Label>& label : VisibleLabels()) {
        const float scale = current ? current->ScaleAtRest(*label) : 1;
        const float size = label->FontSize() * scale;
        const std::string fault = LooksLikeKey(label->PlainText())   ? "is a raw key"
                                  : label->Overflows()               ? "overflows its box"
                                  : size >= SmallestText - SizeSlack ? ""
                                  : scale < 1 ? Format("reads at {0} ({1} scaled by {2}), under {3}", size,
                                                       label->FontSize(), scale, SmallestText)
                                              : Format("shrinks to {0}, under {1}", label->FontSize(), SmallestText);
        if (!fault.empty())
            faults.push_back(Format("\"{0}\" at {1} {2}", label->PlainText(), label->GetObject().Path(), fault));
    }
    return faults.empty() ? Objection() : Join(faults, "; ");
}

Objection FindCrossings() {
    std::vector<std::string> faults;
    for (const Ref<Graphic>& graphic : Scenes::FindAll<Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->GetColor().A > 0 && VisibleScreenRect(graphic->GetObject()) &&
            !(current && current->Moving(graphic->GetObject().GetTransform())))
            FindCrossingsOf(*graphic, faults);
    return faults.empty() ? Objection() : Join(faults, "; ");
}

// Whether a page of the whole window's kind, a menu's screen or the run's own, is up: something in its safe area is
// drawn, and not faintly. Beside it the notches' fillers always are.
bool ShowsAScreen() {
    const auto drawn = [](const Ref<Graphic>& graphic) {
        const CanvasState state = Canvas::StateOf(graphic->GetObject());
        return graphic->IsActiveAndEnabled() && state.IsShown && state.Tint.A * graphic->GetColor().A >= FaintestEdge &&
               VisibleScreenRect(graphic->GetObject());
    };
    return std::ranges::any_of(Scenes::FindAll<UnsafeAreaFiller>(), [&](const Ref<UnsafeAreaFiller>& screen) {
        const std::optional<Rect> shown = VisibleScreenRect(screen->GetObject());
        return shown && Beyond(Rect::Between({}, Screen::Size()), *shown, NearPixels()) == Sides{} &&
               std::ranges::any_of(screen->GetObject().GetComponentsInChildren<SafeAreaController>(),
                                   [&](const Ref<SafeAreaController>& safe) {
                                       return std::ranges::any_of(safe->GetObject().GetComponentsInChildren<Graphic>(),
                                                                  drawn);
                                   });
    });
}

// A band of the clear colour fails beside a backdrop, which it cuts off, and on a screen that has none at all, which
// stands on nothing but the clear colour. The picture is of the whole window, in which a letterboxed screen lies at its
// corner.
Objection FindBareBands() {
    const BareFrame frame;
    const Vec2i size = frame.Picture.Size();
    const Vec2 corner = Screen::IsTurned() ? Vec2() : Vec2(Screen::Corner());
    const auto backdrops = [&](Axis axis, float faintest = FaintestEdge) {
        std::vector<Rect> found = Backdrops(Vec2(Screen::IsTurned() ? size : Screen::Size()), axis, faintest);
        for (Rect& backdrop : found)
            backdrop = Rect::Between(backdrop.Min() + corner, backdrop.Max() + corner);
        return found;
    };
    // A faint picture is a backdrop too, that the screen's dark shows through.
    const bool standsOnNothing =
        backdrops(Vertical, 0.01f).empty() && backdrops(Horizontal, 0.01f).empty() && ShowsAScreen();
    const auto borders = [&](Axis axis, int from, int to) {
        return standsOnNothing || std::ranges::any_of(backdrops(axis), [&](const Rect& backdrop) {
                   return std::abs(backdrop.Min()[axis] - to) <= NearPixels() ||
                          std::abs(backdrop.Max()[axis] - from) <= NearPixels();
               });
    };
    std::vector<std::string> faults;
    for (const Axis axis : {Vertical, Horizontal}) {
        const int lines = size[axis], length = size[1 - axis];
        const auto at = [&](int line, int along) { return axis == Vertical ? Vec2i(along, line) : Vec2i(line, along); };
        for (int line = 0, from = 0; line <= lines; ++line) {
            int bare = 0;
            for (int along = 0; line < lines && along < length; ++along)
                bare += frame.IsBare(at(line, along));
            if (line < lines && bare * 2 >= length) continue;
            if (line - from > FewPixels && borders(axis, from, line))
                faults.push_back(Format("a band {0} pixels {1} of nothing but the clear colour {2} at {3}", line - from,
                                        axis == Vertical ? "high" : "wide",
                                        standsOnNothing ? "lies on a page with no backdrop" : "cuts a backdrop off",
                                        axis == Vertical ? (from == 0 ? "the bottom" : "the top")
                                                         : (from == 0 ? "the left" : "the right")));
            from = line + 1;
        }
    }
    return faults.empty() ? Objection() : Join(faults, "; ");
}

} // namespace dravelund::playtest
