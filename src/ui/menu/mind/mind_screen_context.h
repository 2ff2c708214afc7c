#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace dravelund {

class BookUsagePanel;
class HeroMind;
class MindScreen;
class MindThoughtDragHandler;
class PopupPanelView;
class ThoughtDetailsPanel;
class UnlockMindSlotPanel;

// How the parts of the mind screen find each other: one per main menu. The screen fills it on its first frame, and
// binds the mind on every setup. Outside the mind screen (the result screen's slots) there is none.
struct MindScreenContext {
    Ref<dravelund::MindScreen> MindScreen;
    Ref<HeroMind> SelectedMind;
    Ref<dravelund::ThoughtDetailsPanel> ThoughtDetailsPanel;
    Ref<dravelund::BookUsagePanel> BookUsagePanel;
    Ref<MindThoughtDragHandler> ThoughtDragHandler;
    Ref<PopupPanelView> MergeRecipesPanel;
    Ref<dravelund::UnlockMindSlotPanel> UnlockSlotPanel;
    bool IsInMergeMode = false;
};

} // namespace dravelund
