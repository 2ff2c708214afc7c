#pragma once

#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

class IStorageService;
class StatUpgradeData;

class StatsChangeStringGenerator {
public:
    // "+15%", "+2.5" or "0", as suits the stat. Throws for an unknown one.
    static std::string GetChange(float value, StatEnum statEnum);
};

// A label for each soul stat, showing what its level is worth.
class StatsView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetStats();

private:
    struct Row {
        void Describe(Fields& fields);

        Ref<engine::Label> Label;
        AssetRef<StatUpgradeData> Stat;
    };

    std::vector<Row> _rows;
    Ref<IStorageService> _storage;
};

class DamageTypeImagesSo : public Asset {
public:
    void Describe(Fields& fields) override;

    // None for physical damage.
    AssetRef<Sprite> GetDamageTypeImage(DamageTypeEnum type) const;

private:
    AssetRef<Sprite> _fireDamageImage, _bloodDamageImage, _coldDamageImage, _magicDamageImage;
};

} // namespace dravelund
