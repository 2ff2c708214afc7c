#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"

namespace dravelund {

// A section button of the shop: it grows and brightens while its section is the one in view.
class ShopNavigationButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActive();
    void SetInactive();
    bool IsActive() const { return _isActive; }

    Event<> ClickedEvent;

private:
    void Awake() override;
    void Fade(Color color, float alpha, float scale);
    Routine Transition(Color color, float alpha, float scale) const;

    Ref<Button> _button;
    Ref<Label> _label;
    Color _activeColor = Color::White, _inactiveColor = Color::White;
    Ref<CanvasGroup> _highlightImage;
    float _transitionDuration = 0.15f;
    bool _isActive = false;
};

// One button of the bar and the section that it jumps to.
struct FastSelectionItem {
    void Describe(Fields& fields);

    ShopNavigationButton& Button() const { return *_button; }
    RectTransform& Section() const { return *_section; }

    Ref<ShopNavigationButton> _button;
    Ref<RectTransform> _section;
};

// A bar of section buttons over one scroll view: a press glides the page to its section, and the button of the section
// nearest the view lights up as the page is scrolled. When the screen turns, the page glides back to the lit section,
// whose place the new layout has moved.
class FastSelection : public Component {
public:
    void Describe(Fields& fields) override;

    void SelectItem(const FastSelectionItem& item);
    // Leaves the buttons to follow the scroll.
    void ScrollTo(RectTransform& target);

    const std::vector<FastSelectionItem>& Items() const { return _items; }

private:
    void Awake() override;
    void OnDisable() override;
    void StartMove(RectTransform& target);
    Routine Move(Ref<RectTransform> target);
    Routine KeepInView(Ref<RectTransform> section);
    void OnScroll();
    void Highlight(const FastSelectionItem& chosen) const;
    bool IsLive() const { return GetObject().ActiveInHierarchy(); }

    float _selectItemDuration = 0.25f;
    std::vector<FastSelectionItem> _items;
    Ref<RectTransform> _containerRoot, _viewport;
    Ref<ScrollRect> _scrollRect;
    RoutineHandle _moving;
};

} // namespace dravelund
