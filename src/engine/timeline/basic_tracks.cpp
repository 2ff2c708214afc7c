/*
 * Sets an object's activity, or its place, size, angle and colour, from the given time alone. The
 * tracks carry nothing over from one evaluation to the next, so times may come in any order.
 * Position and colour go to whichever target the object has, one of the interface or one of the
 * scene.
 */
#include "engine/timeline/basic_tracks.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"

namespace dravelund::engine {

void ActivationTrack::Describe(Fields& fields) {
    Track::Describe(fields);
    fields("from", _from).AtLeast(0);
    fields("until", _until);
}

void ActivationTrack::Evaluate(float time) {
    // The start counts and the end does not: from 1 until 2, the object is active at 1 and
    // inactive at 2.
    GetObject().SetActive(time >= _from && (!_until || time < *_until));
}

void KeyedTrack::Describe(Fields& fields) {
    Track::Describe(fields);
    fields("position", _position);
    fields("scale", _scale);
    fields("rotation", _rotation);
    fields("color", _color);
}

float KeyedTrack::EndTime() const {
    return std::max({_position.EndTime(), _scale.EndTime(), _rotation.EndTime(), _color.EndTime()});
}

void KeyedTrack::Evaluate(float time) {
    if (!_position.IsEmpty()) SetPosition(_position.Evaluate(time));
    if (!_scale.IsEmpty()) GetTransform().SetLocalScale(Vec3(Vec2(_scale.Evaluate(time)), 1));
    if (!_rotation.IsEmpty()) GetTransform().SetLocalAngle(_rotation.Evaluate(time) * Deg2Rad);
    if (!_color.IsEmpty()) SetColor(_color.Evaluate(time));
}

void KeyedTrack::SetPosition(Vec2 position) const {
    // The keys have two axes, so an object outside the interface keeps the depth it has.
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform()))
        rect->SetAnchoredPosition(position);
    else
        GetTransform().SetLocalPosition({position, GetTransform().LocalPosition().z});
}

void KeyedTrack::SetColor(Color color) const {
    // A Graphic takes precedence. Without one, colour keys need a SpriteRenderer on the object.
    if (const auto graphic = GetComponent<Graphic>())
        graphic->SetColor(color);
    else
        GetComponent<SpriteRenderer>()->SetColor(color);
}

} // namespace dravelund::engine
