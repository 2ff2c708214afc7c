#include "ui/menu/widgets/menu_widgets.h"

#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

namespace dravelund {

void LockedView::Describe(Fields& fields) {
    fields("unlockedView", _unlockedView);
    fields("lockedView", _lockedView);
}

void LockedView::Show(bool unlocked) const {
    if (_unlockedView) _unlockedView->SetActive(unlocked);
    if (_lockedView) _lockedView->SetActive(!unlocked);
}

void ScrollSnap::Describe(Fields& fields) {
    fields("snapSpeed", _snapSpeed).AtLeast(0);
    fields("stopSnapVelocity", _stopSnapVelocity).AtLeast(0);
    fields("mode", _mode);
    fields("padEnds", _padEnds);
    fields("viewport", _viewport).Required();
    fields("content", _content).Required();
    fields("scrollRect", _scrollRect).Required();
}

void ScrollSnap::SelectElement(int index) {
    const Vec3 shift = _viewport->Position() - _elements.at(index)->Position();
    Vec3 position = _content->Position();
    (_mode == Mode::Horizontal ? position.x : position.y) += Along(shift);
    _content->SetPosition(position);
}

// With `padEnds`, a content laid out by a group is padded at each end by half of what its view leaves beside the end
// element, so that the first and the last can come to the middle of a view of any width, as the others do.
void ScrollSnap::PadEnds() const {
    const Ref<LayoutGroup> group = _content->GetObject().GetComponent<LayoutGroup>();
    const RectTransform* view = RectTransform::Of(&_scrollRect->GetObject());
    if (!_padEnds || !group || !view) return;
    const auto beside = [&](const Ref<RectTransform>& element) {
        return std::max(Along(view->LocalRect().Size()) - Along(element->LocalRect().Size()), 0.0f) / 2;
    };
    Insets padding = group->Padding();
    (_mode == Mode::Horizontal ? padding.Left : padding.Top) = beside(_elements.front());
    (_mode == Mode::Horizontal ? padding.Right : padding.Bottom) = beside(_elements.back());
    group->SetPadding(padding);
}

void ScrollSnap::Update() {
    if (_elements.empty()) return;
    PadEnds();
    // A view that changes its length, as one that runs on into a letterbox's bands does, moves the content and its
    // padding under the middle: the element chosen is laid out and brought back there at once, rather than taken for
    // a scroll to whichever passes nearest on the way.
    const float length = Along(RectTransform::Of(&_scrollRect->GetObject())->LocalRect().Size());
    if (_viewLength && *_viewLength != length) {
        Layout::ForceRebuild(*_content);
        SelectElement(SelectedElement.Value());
        _scrollRect->StopMovement();
    }
    _viewLength = length;
    const float viewport = Along(_viewport->Position());
    int nearest = 0;
    for (int i = 0; i < std::ssize(_elements); ++i)
        if (std::abs(viewport - Along(_elements[i]->Position())) <=
            std::abs(viewport - Along(_elements[nearest]->Position())))
            nearest = i;
    SelectedElement.SetValue(nearest);

    if (_scrollRect->IsDragging() || std::abs(Along(Vec3(_scrollRect->Velocity(), 0))) > _stopSnapVelocity) return;
    const float offset = viewport - Along(_elements[nearest]->Position());
    const float t = std::clamp(_snapSpeed * Time::Delta(), 0.0f, 1.0f);
    const float s = 3 * t * t - 2 * t * t * t;
    Vec3 position = _content->Position();
    float& along = _mode == Mode::Horizontal ? position.x : position.y;
    along = (along + offset) * s + along * (1 - s);
    _content->SetPosition(position);
}

void RectContainer::Describe(Fields& fields) {
    fields("rightOffset", _rightOffset);
    fields("leftOffset", _leftOffset);
    fields("container", _container).Required();
}

void RectContainer::Setup(const std::vector<Ref<RectTransform>>& elements) const {
    float width = _leftOffset + _rightOffset;
    for (const Ref<RectTransform>& element : elements)
        width += element->LocalRect().Width;
    _container->SetSizeDelta({width, _container->SizeDelta().y});
    const Rect rect = _container->LocalRect();
    Vec2 cursor{rect.X + _leftOffset, rect.Center().y};
    for (const Ref<RectTransform>& element : elements) {
        const float w = element->LocalRect().Width;
        element->SetLocalPosition({cursor.x + w / 2, cursor.y, 0});
        cursor.x += w;
    }
}

} // namespace dravelund
