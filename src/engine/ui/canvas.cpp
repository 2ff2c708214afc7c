/*
 * Works out what an interface object inherits from those above it, and uses that to draw branches
 * and to find what shows on the screen. Descend is the single step from a parent's state to its
 * child's. The drawing walk and the lookups of StateOf both go through it, so they agree on order,
 * clipping and fading. Awake enters a canvas in a list kept for the application, and OnDestroy
 * takes it out. An overlay root also fits its rectangle to the screen when it wakes, is enabled or
 * gets a new scale factor.
 */
#include "engine/ui/canvas.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "engine/render/screen.h"
#include "engine/ui/layout.h"

#include <algorithm>

namespace dravelund::engine {
namespace {

// Alphas multiply on the way down, so two nested groups at 0.05 give 0.0025, and the branch is
// skipped.
constexpr float FaintestAlpha = 0.004f;

std::vector<Canvas*>& AwakeCanvases() {
    return PerApplication<std::vector<Canvas*>>();
}

// The state is passed by value, so what one child applies never reaches its siblings. An object's
// own components draw before its children, which makes the tree order.
void DrawBranch(const GameObject& object, CanvasState state, DrawList& list, std::vector<Vertex>& scratch) {
    Canvas::Descend(state, object);
    if (!state.IsShown || state.Tint.A < FaintestAlpha) return;
    CanvasPainter painter(list, state, scratch);
    ForEachEnabled<UiComponent>(object, [&](UiComponent& component) { Guarded([&] { component.Draw(painter); }); });
    for (const GameObject* child : object.Children())
        if (child->ActiveSelf()) DrawBranch(*child, state, list, scratch);
}

// The states of the objects met on the way down, for the walks that pass through them again.
using KnownStates = std::vector<std::pair<const GameObject*, CanvasState>>;

// Climbs to the root or the first ancestor already known, and notes each state on the way back.
// For the second of two siblings only its own components are left to apply.
CanvasState StateOf(const GameObject& object, KnownStates& known) {
    if (const auto found = std::ranges::find(known, &object, &KnownStates::value_type::first); found != known.end())
        return found->second;
    CanvasState state = object.Parent() ? StateOf(*object.Parent(), known) : CanvasState();
    Canvas::Descend(state, object);
    known.emplace_back(&object, state);
    return state;
}

std::optional<Rect> VisibleScreenRect(const GameObject& object, CanvasState state) {
    const RectTransform* rect = RectTransform::Of(&object);
    if (!rect || !state.IsShown || !state.IsOverlay || state.Tint.A < FaintestAlpha) return std::nullopt;
    // Only an overlay state gets this far. For any other ClipTo does nothing, and Clip could be
    // unset when it is read below.
    state.ClipTo(Rect::Between({}, Screen::Size()));
    state.ClipTo(rect->WorldBounds());
    return state.Clip->Width > 0 && state.Clip->Height > 0 ? state.Clip : std::nullopt;
}

} // namespace

void Canvas::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("order", _order);
    fields("layer", _layer);
    fields("input", _receivesInput);
    fields("referenceSize", _referenceSize);
    fields("scaleFactor", _scaleFactor).Positive();
    fields.Check([this] { return _referenceSize.x > 0 && _referenceSize.y > 0; }, "referenceSize must be above 0");
}

// A root replaces whatever came from above with a fresh state. A nested canvas can only switch
// showing and input off, never on again, and its order replaces the inherited one if it is set.
void Canvas::Inherit(CanvasState& state) const {
    if (_isRoot) {
        state = {.IsShown = true, .IsOverlay = _mode == CanvasMode::Overlay};
        if (!state.IsOverlay) state.Key = {_layer, 0, GetTransform().Position().z};
    }
    if (_order) state.Key.Order = *_order;
    state.IsShown &= Enabled();
    state.CatchesPointer &= _receivesInput;
}

float Canvas::ScaleFactor() const {
    if (_scaleFactor) return *_scaleFactor;
    const auto upright = [](Vec2 size) { return Vec2(std::min(size.x, size.y), std::max(size.x, size.y)); };
    // Short sides are compared with short and long with long. For the reference 1080 by 1920, a
    // screen of 2400 by 1080 gives 1 and 1.25, so the factor is 1. Raising the size to at least 1
    // keeps the factor above zero, as FitToScreen divides by it.
    const Vec2 ratio = upright(glm::max(Screen::Size(), 1)) / upright(_referenceSize);
    return std::min(ratio.x, ratio.y);
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused as well.
    if (!(factor > 0)) throw Error("A canvas cannot be scaled by {0}", factor);
    _scaleFactor = factor;
    FitToScreen();
}

void Canvas::ForceUpdateCanvases() {
    // Fitting comes first, so that the layouts are worked out for the new sizes.
    ForEachRoot(CanvasMode::Overlay, [](Canvas& canvas) { canvas.FitToScreen(); });
    Layout::RebuildDirty();
}

const std::vector<Canvas*>& Canvas::Awakened() {
    return AwakeCanvases();
}

bool Canvas::IsActiveRoot(CanvasMode mode) const {
    return _isRoot && _mode == mode && GetObject().ActiveInHierarchy();
}

void Canvas::DrawTree(DrawList& list) const {
    DrawBranch(GetObject(), {}, list, PerApplication<std::vector<Vertex>, Canvas>());
}

void Canvas::DrawBranchOf(const GameObject& object, DrawList& list) {
    // Stops at the parent, because DrawBranch applies the object's own components itself. Starting
    // from the object's state would fade it twice.
    const CanvasState above = object.Parent() ? StateOf(*object.Parent()) : CanvasState();
    DrawBranch(object, above, list, PerApplication<std::vector<Vertex>, Canvas>());
}

CanvasState Canvas::StateOf(const GameObject& object) {
    CanvasState state = object.Parent() ? StateOf(*object.Parent()) : CanvasState();
    Descend(state, object);
    return state;
}

void Canvas::Descend(CanvasState& state, const GameObject& object) {
    const auto components = std::span(object.Components()).subspan(1);
    // A canvas counts even while it is disabled, and before the components beside it.
    for (const auto& component : components)
        if (const Component& own = *component; typeid(own) == typeid(Canvas))
            static_cast<const Canvas&>(own).Inherit(state);
    ForEachEnabled<UiComponent>(object, [&](const UiComponent& component) { component.Affect(state); });
    state.IsShown &= object.ActiveInHierarchy();
}

void Canvas::Awake() {
    GetRect(); // Refuses a plain transform before anything relies on the rectangle.
    AwakeCanvases().push_back(this);
    // Settles _isRoot before the fit, which would otherwise treat a nested canvas as a root, the
    // value it starts with.
    OnParentChanged();
    FitToScreen();
}

void Canvas::OnDestroy() {
    std::erase(AwakeCanvases(), this);
}

void Canvas::OnParentChanged() {
    const GameObject* parent = GetObject().Parent();
    // The search starts at the parent, since from its own object the canvas would find itself.
    _isRoot = !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::FitToScreen() {
    if (!_isRoot || _mode != CanvasMode::Overlay) return;
    const Vec2 screen = Screen::Size();
    GetRect().SetLocalScale(ScaleFactor());
    // The size is in canvas units: at a factor of 2, a screen 1920 pixels high is 960 units.
    GetRect().Drive({.AnchoredPosition = screen / 2.0f, .SizeDelta = screen / ScaleFactor()});
}

std::optional<Rect> VisibleScreenRect(const GameObject& object) {
    return VisibleScreenRect(object, Canvas::StateOf(object));
}

std::vector<Rect> VisibleScreenRects(std::span<const GameObject* const> objects) {
    KnownStates& known = PerApplication<KnownStates, Canvas>();
    // States hold only for the moment of the call, and the raw pointers may since belong to other
    // objects.
    known.clear();
    std::vector<Rect> rects;
    rects.reserve(objects.size());
    // Hidden objects are left out, so a result's index need not match the object's.
    for (const GameObject* object : objects)
        if (const std::optional<Rect> rect = VisibleScreenRect(*object, StateOf(*object, known)))
            rects.push_back(*rect);
    return rects;
}

} // namespace dravelund::engine
