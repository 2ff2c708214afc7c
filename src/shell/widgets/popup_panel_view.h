#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/scene/authored_event.h"
#include "engine/ui/canvas_group.h"

namespace dravelund {

// A panel that slides in from above as it fades in, and back up as it fades out. The root that is switched off, the
// panel that slides and the group that fades are on its own object unless they are named.
class PopupPanelView : public Component {
public:
    void Describe(Fields& fields) override;

    // Each replaces a slide that is under way. The callback runs only if the panel gets to its place.
    void Open(std::function<void()> onFinish = nullptr);
    void Close();
    // These let a slide that is under way go on.
    void ShowInstantly();
    void CloseInstantly();

    // All come as the change starts.
    AuthoredEvent OpenEvent, CloseEvent, StartHideEvent;

private:
    Routine Opening(std::function<void()> onFinish);
    Routine Closing();

    GameObject& Root() const { return _root ? *_root : GetObject(); }
    RectTransform& Panel() const;
    CanvasGroup& Group() const;
    Vec3 RestingPlace();
    Vec3 RaisedPlace() { return RestingPlace() + Vec3(0, _verticalOffset, 0); }
    void MovePanel(Vec3 position);

    Ref<CanvasGroup> _canvasGroup;
    Ref<GameObject> _root;
    Ref<RectTransform> _panel;
    // Without this marker the panel rests where anything else last put it.
    Ref<Transform> _defaultPosition;
    float _showDuration = 0.25f;
    float _hideDuration = 0.15f;
    float _verticalOffset = 400;

    ExCoroutine _slide{this};
    Vec2 _anchoredRest{};
    std::optional<Vec2> _slidTo;
};

} // namespace dravelund
