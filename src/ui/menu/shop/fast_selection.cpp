#include "ui/menu/shop/fast_selection.h"

#include "shell/widgets/orientation/orientation_tracker.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

#include <limits>

namespace dravelund {

namespace {

constexpr float ActiveAlpha = 0.1f, ActiveScale = 1.15f;

} // namespace

void ShopNavigationButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("label", _label).Required();
    fields("activeColor", _activeColor);
    fields("inactiveColor", _inactiveColor);
    fields("highlightImage", _highlightImage).Required();
    fields("transitionDuration", _transitionDuration).AtLeast(0);
}

void ShopNavigationButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { ClickedEvent.Raise(); });
    SetInactive();
}

void ShopNavigationButton::SetActive() {
    if (_isActive) return;
    _isActive = true;
    Fade(_activeColor, ActiveAlpha, ActiveScale);
}

void ShopNavigationButton::SetInactive() {
    if (!_isActive) return;
    _isActive = false;
    Fade(_inactiveColor, 0, 1);
}

// A hidden button takes its new look at once.
void ShopNavigationButton::Fade(Color color, float alpha, float scale) {
    // A lighting that is still under way would otherwise finish after this and undo it.
    StopAllRoutines();
    if (GetObject().ActiveInHierarchy()) {
        StartRoutine(Transition(color, alpha, scale));
        return;
    }
    _label->SetColor(color);
    _highlightImage->SetAlpha(alpha);
    _label->GetTransform().SetLocalScale(Vec3(scale));
}

Routine ShopNavigationButton::Transition(Color color, float alpha, float scale) const {
    const Ref<Label> label = _label;
    const Ref<CanvasGroup> highlight = _highlightImage;
    const Color startColor = label->GetColor();
    const float startAlpha = highlight->Alpha();
    const Vec3 startScale = label->GetTransform().LocalScale();
    co_await TweenExtensions::Progress(_transitionDuration, [=](float progress) {
        const float e = EasingFunctions::DefaultEasing(progress);
        label->SetColor(startColor + (color - startColor) * e);
        highlight->SetAlpha(startAlpha + (alpha - startAlpha) * e);
        label->GetTransform().SetLocalScale(startScale + (Vec3(scale) - startScale) * e);
    });
}

void FastSelectionItem::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("section", _section).Required();
}

void FastSelection::Describe(Fields& fields) {
    fields("selectItemDuration", _selectItemDuration).AtLeast(0);
    fields("items", _items);
    fields("containerRoot", _containerRoot).Required();
    fields("viewport", _viewport).Required();
    fields("scrollRect", _scrollRect).Required();
}

void FastSelection::Awake() {
    // NOLINTNEXTLINE(modernize-loop-convert): each handler keeps its item's index, not a reference into the list.
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i].Button().ClickedEvent.Subscribe(this, [this, i] {
            if (IsLive()) SelectItem(_items[i]);
        });
    _scrollRect->OnValueChanged.Subscribe(this, [this](Vec2) {
        if (IsLive()) OnScroll();
    });
    // The lit section is taken now, before the turned layout moves the page and lights whatever it brings near.
    OrientationTracker::GetInstance().OrientationChangedEvent.Subscribe(this, [this](ScreenOrientation) {
        const auto lit =
            std::ranges::find_if(_items, [](const FastSelectionItem& item) { return item.Button().IsActive(); });
        if (!IsLive() || lit == _items.end()) return;
        _moving.Stop();
        _moving = StartRoutine(KeepInView(Ref<RectTransform>(lit->Section())));
    });
}

void FastSelection::OnDisable() {
    _moving.Stop();
    _scrollRect->SetMovement(MovementType::Elastic);
}

void FastSelection::SelectItem(const FastSelectionItem& item) {
    if (!IsLive()) return;
    Highlight(item);
    StartMove(item.Section());
}

void FastSelection::ScrollTo(RectTransform& target) {
    if (IsLive()) StartMove(target);
}

void FastSelection::StartMove(RectTransform& target) {
    _moving.Stop();
    _moving = StartRoutine(Move(Ref<RectTransform>(target)));
}

Routine FastSelection::Move(Ref<RectTransform> target) {
    const Ref<RectTransform> content = _containerRoot, viewport = _viewport;
    const Vec3 start = content->Position();
    _scrollRect->SetMovement(MovementType::Clamped);
    co_await TweenExtensions::Progress(_selectItemDuration, [=](float progress) {
        // Brings the target's pivot onto the viewport's. The end is taken again at each step: a shop that has just
        // opened still settles its layout (a part that hides itself on its first frame), moving the target.
        const Vec3 end = content->Position() + (viewport->Position() - target->Position());
        content->SetPosition(start + (end - start) * EasingFunctions::DefaultEasing(std::clamp(progress, 0.f, 1.f)));
    });
    // What the page was coasting at before the glide must not carry it off its section afterwards.
    _scrollRect->StopMovement();
    co_await NextFrame();
    _scrollRect->SetMovement(MovementType::Elastic);
    _moving = {};
}

Routine FastSelection::KeepInView(Ref<RectTransform> section) {
    co_await NextFrame();
    Canvas::ForceUpdateCanvases();
    co_await Move(std::move(section));
}

void FastSelection::OnScroll() {
    const Transform& view = _scrollRect->GetTransform();
    // Measured from where the content is anchored, the page's top, not from where a press brings a section.
    const Vec2 content = view.InverseTransformPoint(_containerRoot->Position());
    const Vec2 anchored = _containerRoot->AnchoredPosition();
    const FastSelectionItem* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const FastSelectionItem& item : _items) {
        // A hidden section is in no one's view.
        if (!item.Section().GetObject().ActiveInHierarchy()) continue;
        const Vec2 offset = anchored - (content - Vec2(view.InverseTransformPoint(item.Section().Position())));
        // Ties keep the earlier section.
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            closest = &item;
        }
    }
    if (closest && !closest->Button().IsActive()) Highlight(*closest);
}

void FastSelection::Highlight(const FastSelectionItem& chosen) const {
    for (const FastSelectionItem& item : _items)
        if (&item != &chosen) item.Button().SetInactive();
    chosen.Button().SetActive();
}

} // namespace dravelund
