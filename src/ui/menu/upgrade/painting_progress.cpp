/*
 * Turns a count of upgrades into what a painting shows, with the first upgrade spent on turning
 * over the back.
 */
#include "ui/menu/upgrade/painting_progress.h"

#include <algorithm>

namespace dravelund {

// With 6 pieces, upgrade 8 gives 7 shown: painting 1 with 1 piece over it.
PaintingLook PaintingLookAt(int upgradeNum, int piecesCount) {
    const int shown = std::max(upgradeNum - 1, 0);
    return {upgradeNum == 0, shown / piecesCount, shown % piecesCount};
}

// With 6 pieces, a purchase made at number 6 burns piece 5 and completes the painting.
PaintingReveal PaintingRevealFrom(int upgradeNum, int piecesCount) {
    if (upgradeNum <= 0) return {.TurnsOver = true};
    const int piece = (upgradeNum - 1) % piecesCount;
    return {.Piece = piece, .CompletesPainting = piece + 1 >= piecesCount};
}

int OverlaidPainting(int basePainting, int paintingsCount) {
    return basePainting + 1 < paintingsCount ? basePainting + 1 : basePainting;
}

} // namespace dravelund
