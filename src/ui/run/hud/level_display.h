#pragma once

#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "gameplay/combat/inventory/rarity.h"

namespace dravelund {

namespace engine {
class Image;
class Sprite;
} // namespace engine

// The frame of an item picture for each rarity.
class RarityFrames {
public:
    void Describe(Fields& fields);
    // Throws for a rarity outside the five.
    AssetRef<Sprite> GetImageFor(RarityEnum rarity) const;

private:
    AssetRef<Sprite> _commonFrame, _uncommonFrame, _rareFrame, _epicFrame, _legendaryFrame;
};

// One pip of an ability's level row.
class LevelCellDisplay : public Component {
public:
    enum class CellType { PreviousLevel, NextLevel, Hide, Empty };

    void Describe(Fields& fields) override;
    // A hidden cell stays off whatever comes after.
    void Setup(CellType cellType);

private:
    void OnEnable() override;
    Routine Blink();

    Ref<Image> _previousLevelImage, _nextLevelImage;
    float _blinkInterval = 0.5f;
    CellType _cellType = CellType::Empty;
};

// The pips under an ability's icon: cell i stands for level i + 1.
class LevelDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    // The levels reached, the offered one blinking; those past the maximum hidden.
    void SetupWithNextLevel(int level, int maxLevel);
    // The levels reached, then empty ones up to the maximum.
    void Setup(int level, int maxLevel);
    void Hide();

private:
    bool Check(int level, int maxLevel) const;
    void SetCells(int from, int to, LevelCellDisplay::CellType type);

    std::vector<Ref<LevelCellDisplay>> _cells;
};

} // namespace dravelund
