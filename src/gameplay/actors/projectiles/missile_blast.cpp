/*
 * Plays a missile's burst through an object that Detonate separates from the missile and Reset
 * attaches again, so the two calls have to alternate over a pooled missile's flights.
 */
#include "gameplay/actors/projectiles/missile_blast.h"

#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "kit/animation/sheet_animation.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"

namespace dravelund {

void MissileBlast::Describe(Fields& fields) {
    fields("explosionAnimationObject", _explosionAnimationObject).Required();
    fields("explosionAnimation", _explosionAnimation).Required();
    fields("explosionCollider", _explosionCollider).Required();
    fields("explosionAudio", _explosionAudio);
}

float MissileBlast::AnimationDuration() const {
    return _explosionAnimation->Animation().Duration();
}

void MissileBlast::Detonate(Entity missile, Vec3 where, engine::SpriteRenderer& body) const {
    missile.Get<RotationComponent>().SetRadAngle(0);
    // The sound is the one field that may be left empty.
    if (_explosionAudio) AudioManager::PlayAudioClip(_explosionAudio, nullptr, where);
    _explosionAnimationObject->SetActive(true);
    _explosionCollider->CreateColliders(missile);
    _explosionAnimationObject->SetParent(nullptr);
    // Set after the parent is gone, when the local angle is the angle in the world, so the
    // missile's tilt no longer counts.
    _explosionAnimationObject->GetTransform().SetLocalAngle(0);
    body.SetEnabled(false);
}

void MissileBlast::Reset(GameObject& missile, engine::SpriteRenderer& body) const {
    _explosionAnimationObject->SetParent(&missile, false);
    // While the burst was detached, its local position was its place in the world; under the
    // missile it must be zero again.
    _explosionAnimationObject->GetTransform().SetLocalPosition({});
    _explosionAnimationObject->SetActive(false);
    body.SetEnabled(true);
}

} // namespace dravelund
