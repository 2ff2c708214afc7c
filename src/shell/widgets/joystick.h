#pragma once

#include "core/utils/held_control.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer.h"

#include <optional>

namespace dravelund {

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

// An on-screen stick that sets two input axes. A press anywhere on its object takes hold of it, one finger at a time.
// The ring rests at the origin of its parent, and the thumb at the ring's. See ui/widgets/joystick.
class Joystick : public HeldControl, public PressHandler, public DragHandler {
public:
    void Describe(Fields& fields) override;

    // At most 1 long.
    Vec2 Value() const { return _value; }
    // Empty for a stick that is only for show.
    const std::string& HorizontalAxis() const { return _horizontalAxis; }
    // In screen pixels.
    Rect RingBounds() const;

    // A stick that follows comes to the press and is dragged along by the finger; a fixed one stays where it rests.
    void SetCanFollowPointer(bool canFollow) { _canFollowPointer = canFollow; }
    void SetThumb(AssetRef<Sprite> sprite);

    // A stick that changes its opacity dims to its idle opacity while no finger holds it.
    void SetChangesOpacity(bool changes);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

private:
    void OnEnable() override;
    void OnDisable() override { LetGo(); }
    void LetGo();
    float TargetOpacity() const;
    void ShowTargetOpacity();
    // As a finger takes or leaves the stick.
    void FadeToTarget();
    Vec2 FromRest(Vec2 screenPoint) const;
    void Show(Vec2 ringPosition, Vec2 value);

    Ref<RectTransform> _ring;
    Ref<Image> _thumb;
    std::string _horizontalAxis, _verticalAxis;
    float _movementRange = 100; // Of the thumb, in canvas units.
    float _deadZone = 0.1f;     // The share of that range in which the axes stay at 0.
    bool _canFollowPointer = false;
    Ref<CanvasGroup> _opacityGroup; // Without one, the stick keeps its looks.
    bool _changesOpacity = false;
    float _idleOpacity = 0.4f;
    float _opacityFade = 0.2f; // Seconds.
    RoutineHandle _fade;

    std::optional<std::int64_t> _pointer;
    Vec2 _value;
};

} // namespace dravelund
