/*
 * Turns a figure's named clips into playable frame lists, for one animation asset or for a
 * character's three. Describe binds the references that OnLoaded then resolves, so an animation
 * made from a clip has its frames only after OnLoaded.
 */
#include "presentation/animation/sheet_animation.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace dravelund {

SheetAnimation SheetAnimation::OfClip(const Sprite& figure, std::string_view clip) {
    const SpriteClip* found = figure.FindClip(clip);
    if (!found) throw Error("{0} has no clip {1}", figure.Address(), clip);
    return {found->Frames, found->Rate, found->Loop};
}

void SheetAnimationSo::Describe(Fields& fields) {
    fields("figure", _figure);
    fields("clip", _clip);
    fields("frames", Animation.Frames).Required();
    fields("frameRate", Animation.FrameRate).Positive();
    fields("loop", Animation.Loop);
    fields.Check([this] { return _figure || !Animation.Frames.empty(); }, "needs a figure or frames");
}

void SheetAnimationSo::OnLoaded() {
    // The whole struct is replaced, so a figure's clip wins over frames, frameRate and loop
    // written beside it.
    if (_figure) Animation = SheetAnimation::OfClip(*_figure, _clip);
}

void CharacterAnimations::Describe(Fields& fields) {
    fields("figure", _figure);
    fields("idleAnimation", IdleAnimation);
    fields("moveAnimation", MoveAnimation);
    fields("deathAnimation", DeathAnimation);
}

void CharacterAnimations::OnLoaded() {
    DefaultToClip(IdleAnimation, "Idle");
    DefaultToClip(MoveAnimation, "Move");
    DefaultToClip(DeathAnimation, "Death");
}

void CharacterAnimations::DefaultToClip(AssetRef<SheetAnimationSo>& animation, const std::string& clip) const {
    // An animation given in content is kept. Looking for the clip first keeps OfClip from
    // throwing, so a figure without it leaves the reference empty.
    if (animation || !_figure || !_figure->FindClip(clip)) return;
    animation = Content::Create<SheetAnimationSo>(clip);
    animation->Animation = SheetAnimation::OfClip(*_figure, clip);
}

} // namespace dravelund
