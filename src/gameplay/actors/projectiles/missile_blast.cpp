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

void MissileBlast::Describe(Fields& fields, const char* bodyKey) {
    fields(bodyKey, _body).Required();
    fields("explosionAnimationObject", _object).Required();
    fields("explosionAnimation", _animation).Required();
    fields("explosionCollider", _collider).Required();
    fields("explosionAudio", _audio);
}

float MissileBlast::AnimationDuration() const {
    return _animation->Animation().Duration();
}

void MissileBlast::Detonate(Entity missile, Vec3 where) const {
    missile.Get<RotationComponent>().SetRadAngle(0);
    if (_audio) AudioManager::PlayAudioClip(_audio, nullptr, where);
    _object->SetActive(true);
    _collider->CreateColliders(missile);
    _object->SetParent(nullptr);
    _object->GetTransform().SetLocalAngle(0);
    _body->SetEnabled(false);
}

void MissileBlast::Reset(GameObject& missile) const {
    _object->SetParent(&missile, false);
    _object->GetTransform().SetLocalPosition({});
    _object->SetActive(false);
    _body->SetEnabled(true);
}

} // namespace dravelund
