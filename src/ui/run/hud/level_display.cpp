/*
 * Picks the frame for an item's rarity and draws the row of level pips. LevelDisplay turns a level
 * and its maximum into ranges of cells and hands each cell a type; the cell then switches its two
 * images and, for the offered level, blinks until it is given another type. Levels count from 1
 * and cells from 0, so level n is drawn by cell n - 1.
 */
#include "ui/run/hud/level_display.h"

#include "core/utils/tweens.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "ui/run/levelup/level_up_screen.h"

namespace dravelund {

void GuiBaseItemUpgradeButton::RarityFrames::Describe(Fields& fields) {
    fields("commonFrame", _commonFrame);
    fields("uncommonFrame", _uncommonFrame);
    fields("rareFrame", _rareFrame);
    fields("epicFrame", _epicFrame);
    fields("legendaryFrame", _legendaryFrame);
}

AssetRef<Sprite> GuiBaseItemUpgradeButton::RarityFrames::GetImageFor(RarityEnum rarity) const {
    switch (rarity) {
    case RarityEnum::Common: return _commonFrame;
    case RarityEnum::Uncommon: return _uncommonFrame;
    case RarityEnum::Rare: return _rareFrame;
    case RarityEnum::Epic: return _epicFrame;
    case RarityEnum::Legendary: return _legendaryFrame;
    }
    // Reached only by a value outside the five rarities, such as a bad number cast to the enum.
    throw Error("rarity is out of range: {0}", static_cast<int>(rarity));
}

void LevelCellDisplay::Describe(Fields& fields) {
    fields("previousLevelImage", _previousLevelImage).Required();
    fields("nextLevelImage", _nextLevelImage).Required();
    fields("blinkInterval", _blinkInterval).AtLeast(0);
    fields("cellType", _cellType);
}

void LevelCellDisplay::Setup(CellType cellType) {
    // Stored before anything else, since OnEnable decides from it whether to blink.
    _cellType = cellType;
    // Ends the blink of a cell that was the offered level. Without this, a second NextLevel setup
    // would leave two loops fading the same image.
    StopAllRoutines();
    switch (cellType) {
    case CellType::PreviousLevel:
        _previousLevelImage->SetEnabled(true);
        _nextLevelImage->SetEnabled(false);
        break;
    case CellType::NextLevel:
        _previousLevelImage->SetEnabled(false);
        _nextLevelImage->SetEnabled(true);
        // A cell that is not active yet is left to OnEnable, which starts the blink once it comes
        // on.
        if (GetObject().ActiveInHierarchy()) StartRoutine(Blink());
        break;
    case CellType::Hide: GetObject().SetActive(false); break;
    case CellType::Empty:
        _previousLevelImage->SetEnabled(false);
        _nextLevelImage->SetEnabled(false);
        break;
    }
}

void LevelCellDisplay::OnEnable() {
    if (_cellType == CellType::NextLevel) StartRoutine(Blink());
}

Routine LevelCellDisplay::Blink() {
    const Ref<Image> image = _nextLevelImage;
    // A blink stopped halfway leaves the image partly transparent. Setting alpha back to 1 keeps
    // the next blink from taking that faded colour as its resting one.
    const Color rest = image->GetColor().WithAlpha(1);
    for (;;) {
        co_await TweenExtensions::Color(image, rest, Color::Clear, _blinkInterval);
        co_await TweenExtensions::Color(image, Color::Clear, rest, _blinkInterval);
    }
}

void LevelDisplay::Describe(Fields& fields) {
    fields("cells", _cells);
}

bool LevelDisplay::Check(int level, int maxLevel) const {
    if (level < 1)
        Log::Error("The level number must be greater than 0");
    else if (maxLevel < level)
        Log::Error("The level number must not exceed the maximum level");
    else
        return true;
    return false;
}

// The range leaves out its end and is cut to the cells that exist. With six cells, 4 to 8 touches
// only cells 4 and 5, and a range that starts at or past its end does nothing.
void LevelDisplay::SetCells(int from, int to, LevelCellDisplay::CellType type) {
    for (int cell = std::max(from, 0); cell < std::min<int>(to, static_cast<int>(_cells.size())); ++cell)
        _cells[cell]->Setup(type);
}

void LevelDisplay::SetupWithNextLevel(int level, int maxLevel) {
    // Bad numbers are logged and the row keeps what it showed before.
    if (!Check(level, maxLevel)) return;
    // For level 3 of 5 with eight cells, cells 0 and 1 are reached, cell 2 blinks as the offered
    // level, and cells 5 to 7 are hidden.
    SetCells(0, level - 1, LevelCellDisplay::CellType::PreviousLevel);
    SetCells(level - 1, level, LevelCellDisplay::CellType::NextLevel);
    SetCells(maxLevel, static_cast<int>(_cells.size()), LevelCellDisplay::CellType::Hide);
}

void LevelDisplay::Setup(int level, int maxLevel) {
    if (!Check(level, maxLevel)) return;
    // For level 2 of 5 with eight cells, cells 0 and 1 are filled, 2 to 4 are empty and 5 to 7 are
    // hidden. At the maximum level the empty range has no cells.
    SetCells(0, level, LevelCellDisplay::CellType::PreviousLevel);
    SetCells(level, maxLevel, LevelCellDisplay::CellType::Empty);
    SetCells(maxLevel, static_cast<int>(_cells.size()), LevelCellDisplay::CellType::Hide);
}

void LevelDisplay::Hide() {
    SetCells(0, static_cast<int>(_cells.size()), LevelCellDisplay::CellType::Hide);
}

} // namespace dravelund
