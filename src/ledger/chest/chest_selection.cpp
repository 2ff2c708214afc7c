/*
 * Binds the authored fields of a chest and its four desires, and picks the chest's still image.
 */
#include "ledger/chest/chest_selection.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

void ChestDesireData::Describe(Fields& fields) {
    fields("nameLocalizationKey", _nameLocalizationKey).Required();
    fields("icon", _icon).Required();
}

void ChestData::Describe(Fields& fields) {
    fields("idleAnimation", _idleAnimation).Required();
    fields("openAnimation", _openAnimation).Required();
    fields("nameKey", _nameKey).Required();
    fields("loveDesireData", _loveDesireData);
    fields("powerDesireData", _powerDesireData);
    fields("wealthDesireData", _wealthDesireData);
    fields("immortalityDesireData", _immortalityDesireData);
}

// Uses the first idle frame as the still image, and gives null when the animation has no frames.
// The idle animation itself must be set, since it is read untested.
AssetRef<Sprite> ChestData::PreviewSprite() const {
    const auto& frames = _idleAnimation->Animation().Frames;
    return frames.empty() ? nullptr : frames.front();
}

} // namespace dravelund
