#include "ui/menu/stats/stats_view.h"

#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "shell/localisation/text_arguments.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"

namespace dravelund {

std::string StatsChangeStringGenerator::GetChange(float value, StatEnum statEnum) {
    std::string whole = ToText(value, "+#;-#;0"), tenths = InDeviceCulture(ToText(value, "+0.#;-0.#;0"));
    switch (statEnum) {
        using enum StatEnum;
    case Cooldown:
    case ExperienceGain:
    case Force:
    case VampirismModifier:
    case CoinGain: return whole + "%";
    case CriticalHitChance:
    case RegenerationModifier: return tenths + "%";
    case MaxHealth:
    case ProjectileCount:
    case AdditionalAbilities: return whole;
    case PickUpRange:
    case SpeedModifier: return tenths;
    }
    throw Error("statEnum is out of range: {0}", static_cast<int>(statEnum));
}

void StatsView::Row::Describe(Fields& fields) {
    fields("label", Label).Required();
    fields("stat", Stat).Required();
}

void StatsView::Describe(Fields& fields) {
    fields("rows", _rows);
    fields.Operation("SetStats", [this] { SetStats(); });
}

void StatsView::Inject(Container& services) {
    services.Inject(_storage);
}

void StatsView::SetStats() {
    StatUpgradeLevelsProvider& levels = _storage->StatUpgradeLevels();
    for (const auto& [label, stat] : _rows)
        label->SetText(StatsChangeStringGenerator::GetChange(stat->CurrentLevelValue(levels), stat->Type));
}

void DamageTypeImagesSo::Describe(Fields& fields) {
    fields("fireDamageImage", _fireDamageImage).Required();
    fields("bloodDamageImage", _bloodDamageImage).Required();
    fields("coldDamageImage", _coldDamageImage).Required();
    fields("magicDamageImage", _magicDamageImage).Required();
}

AssetRef<Sprite> DamageTypeImagesSo::GetDamageTypeImage(DamageTypeEnum type) const {
    switch (type) {
    case DamageTypeEnum::Fire: return _fireDamageImage;
    case DamageTypeEnum::Blood: return _bloodDamageImage;
    case DamageTypeEnum::Magical: return _magicDamageImage;
    case DamageTypeEnum::Cold: return _coldDamageImage;
    default: return nullptr;
    }
}

} // namespace dravelund
