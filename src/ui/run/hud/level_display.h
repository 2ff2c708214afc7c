#pragma once

#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace dravelund {

namespace engine {
class Image;
} // namespace engine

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
