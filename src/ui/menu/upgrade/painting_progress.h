#pragma once

namespace dravelund {

// How a hero's painting looks after some soul upgrades: its back, or painting k as the base with the first pieces of
// painting k + 1 laid over it. The first upgrade turns the back over onto painting 0.
struct PaintingLook {
    bool operator==(const PaintingLook&) const = default;

    bool ShowsBack = false;
    int BasePainting = 0;
    int RevealedPieces = 0;
};

// What one purchase plays, from the hero's upgrade number before it.
struct PaintingReveal {
    bool TurnsOver = false; // The first purchase: the back turns over, and no piece burns.
    int Piece = 0;
    bool CompletesPainting = false; // The last piece: the pieces fade, and the finished painting becomes the base.
};

PaintingLook PaintingLookAt(int upgradeNum, int piecesCount);
PaintingReveal PaintingRevealFrom(int upgradeNum, int piecesCount);
// The painting laid over the base: the next one, or the base itself after the last.
int OverlaidPainting(int basePainting, int paintingsCount);

} // namespace dravelund
