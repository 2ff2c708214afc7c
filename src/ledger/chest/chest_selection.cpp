#include "ledger/chest/chest_selection.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

void ChestDesireData::Describe(Fields& fields) {
    fields("nameLocalizationKey", NameLocalizationKey).Required();
    fields("icon", Icon).Required();
}

void ChestData::Describe(Fields& fields) {
    fields("idleAnimation", _idleAnimation).Required();
    fields("openAnimation", _openAnimation).Required();
    fields("nameKey", _nameKey).Required();
    fields("loveDesireData", LoveDesireData);
    fields("powerDesireData", PowerDesireData);
    fields("wealthDesireData", WealthDesireData);
    fields("immortalityDesireData", ImmortalityDesireData);
}

AssetRef<Sprite> ChestData::PreviewSprite() const {
    const auto& frames = _idleAnimation->Animation().Frames;
    return frames.empty() ? nullptr : frames.front();
}

} // namespace dravelund
