/*
 * Moves walkers over a grid and offers small helpers for clock, target and animation. A step turns
 * the wished direction into five candidate cells, takes the first that neither the crowd nor an
 * obstacle fills, claims it by raising its heat, and sends the entity there with a GoToCommand.
 * Walkers handled later in the frame see the claims of earlier ones, so the order of walkers
 * matters. The heat maps are shared by all who walk in the same space.
 */
#include "gameplay/actors/ai/ai_utils.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/animation_components.h"

namespace dravelund {

// Maps() dereferences this value unchecked, so a system that overrides Init must call this one
// before it walks anyone.
void AiWalkingSystem::Init() {
    _maps.emplace(Injected<GroundHeatMapSystem>(), Injected<AirHeatMapSystem>(), Injected<const ObstacleMapSystem>());
}

namespace AiUtils {
namespace {

// More claims than this on one cell slow those who make them.
constexpr float CrowdedHeat = 2;

using Cells = std::array<Vec2i, 5>;

// What the three kinds of cell set hand out.
Cells m_verticalCells, m_horizontalCells, m_diagonalCells;

// For signY 1 at the origin: (0,1), (1,1), (-1,1), (1,0), (-1,0). No cell lies behind the walker.
constexpr Cells VerticalPattern(int x, int y, int signY) {
    return {{{x, y + signY}, {x + 1, y + signY}, {x - 1, y + signY}, {x + 1, y}, {x - 1, y}}};
}

constexpr Cells HorizontalPattern(int x, int y, int signX) {
    return {{{x + signX, y}, {x + signX, y + 1}, {x + signX, y - 1}, {x, y + 1}, {x, y - 1}}};
}

// For signs 1 and 1 at the origin: (1,1), (0,1), (1,0), (-1,1), (1,-1). The last two turn a right
// angle from the way.
constexpr Cells DiagonalPattern(int x, int y, int signX, int signY) {
    return {{{x + signX, y + signY}, {x, y + signY}, {x + signX, y}, {x - signX, y + signY}, {x + signX, y - signY}}};
}

// 0 within the dead zone.
int Sign(float value, float deadZone = 0) {
    return (value > deadZone) - (value < -deadZone);
}

// The potential cells less their origin. They come from a table, for cells built anew for each walker cost more in
// the store and the reading back than the whole search.
const Cells& MovementOffsets(Vec2 direction) {
    enum Way { Vertical, Horizontal, Diagonal, Ways };
    // By way, then by the signs of x and y, each from -1.
    static constexpr auto Offsets = [] {
        // Built at compile time. A sign of -1, 0 or 1 becomes the index 0, 1 or 2.
        std::array<std::array<std::array<Cells, 3>, 3>, Ways> offsets;
        for (int signX = -1; signX <= 1; ++signX)
            for (int signY = -1; signY <= 1; ++signY) {
                offsets[Vertical][signX + 1][signY + 1] = VerticalPattern(0, 0, signY);
                offsets[Horizontal][signX + 1][signY + 1] = HorizontalPattern(0, 0, signX);
                offsets[Diagonal][signX + 1][signY + 1] = DiagonalPattern(0, 0, signX, signY);
            }
        return offsets;
    }();
    // Directions 0 and 4 are vertical, 2 and 6 horizontal, the odd ones diagonal. So (0.1, 0.99)
    // is vertical and its x sign has no effect, while (0.6, 0.8) gives 1 and goes aslant. A zero
    // vector gives 4 with sign 0, whose first offset is the walker's own cell.
    const int way = GetDirection(direction) % 4;
    return Offsets[way == 0   ? Vertical
                   : way == 2 ? Horizontal
                              : Diagonal][Sign(direction.x) + 1][Sign(direction.y) + 1];
}

// The origin itself when every cell is taken.
Vec2i ChooseCell(const BaseHeatMapSystem& crowd, int stamp, const ObstacleMapSystem& obstacles, Vec2i origin,
                 Vec2 position, Vec2 direction, bool ignoreObstacles) {
    // The obstacle map has a grid and a stamp of its own, so the position is converted again and
    // only the offset is shared.
    const Vec2i obstacleOrigin = obstacles.WorldToGrid(position);
    const int obstacleStamp = obstacles.FrameHashFunction();
    for (const Vec2i& offset : MovementOffsets(direction)) {
        const Vec2i cell = origin + offset;
        // A heat of 1 is one full claim, which closes the cell to the next walker. The bounds test
        // must precede the read.
        if (!crowd.AreCoordinatesValid(cell) || crowd.StampedHeatAt(cell, stamp) >= 1) continue;
        if (ignoreObstacles || obstacles.StampedHeatAt(obstacleOrigin + offset, obstacleStamp) < 1) return cell;
    }
    return origin;
}

} // namespace

float Now(Entity entity) {
    return OfferedTo<const TimeTracker>(entity.World()).TotalTime();
}

// Needs unit length, since x alone is held against the cosines and y only tells up from down.
// (0.6, 0.8) lies between cos3Pi8 and cosPi8 and points up, so 1; (-0.6, -0.8) gives 5.
int GetDirection(Vec2 direction) {
    const bool up = direction.y > 0;
    if (direction.x > cosPi8) return 2;
    if (direction.x > cos3Pi8) return up ? 1 : 3;
    if (direction.x > cos5Pi8) return up ? 0 : 4;
    if (direction.x > cos7Pi8) return up ? 7 : 5;
    return 6;
}

const Cells& GetVerticalCells(int originX, int originY, int signY) {
    return m_verticalCells = VerticalPattern(originX, originY, signY);
}

const Cells& GetHorizontalCells(int originX, int originY, int signX) {
    return m_horizontalCells = HorizontalPattern(originX, originY, signX);
}

const Cells& GetDiagonalCells(int originX, int originY, int signX, int signY) {
    return m_diagonalCells = DiagonalPattern(originX, originY, signX, signY);
}

Cells CalculatePotentialMovementCells(Vec2 direction, Vec2i origin) {
    Cells cells = MovementOffsets(direction);
    for (Vec2i& cell : cells)
        cell += origin;
    return cells;
}

void AiGoInDirection(const AiMaps& maps, Entity entity, Vec2 position, Vec2 direction,
                     MovementLogicComponent movementLogic, float speed) {
    BaseHeatMapSystem& crowd = maps.Of(movementLogic.MovementSpace);
    // The crowd's stamp, asked once for the cells read and written here.
    const int stamp = crowd.FrameHashFunction();
    const Vec2i origin = crowd.WorldToGrid(position);
    // The dead zone of 0.5 drops a weak axis: (0.9, 0.43) pushes the cell to the side, (0.7, 0.7)
    // the diagonal one.
    const Vec2i ahead = origin + Vec2i(Sign(direction.x, 0.5f), Sign(direction.y, 0.5f));
    crowd.SetForceAt(ahead, {direction * speed, static_cast<float>(entity.Index())}, stamp);

    const Vec2i cell =
        ChooseCell(crowd, stamp, maps.Obstacles, origin, position, direction, movementLogic.IgnoreObstacles);
    crowd.IncreaseHeatAt(cell, 1, stamp);
    // Read after the own claim. A cell taken as free had less than 1 before it, so crowding arises
    // among those who found none and stay on their origin. A heat of 3 gives a divider of 6, a
    // heat of 2 still gives 1.
    const float heat = crowd.StampedHeatAt(cell, stamp);
    entity.Set(GoToCommand{crowd.GridToWorld(cell), heat > CrowdedHeat ? 2 * heat : 1});
}

Routine DisableAiForScaleDuration(Entity enemy, float scaleDuration) {
    const Entity target = std::exchange(enemy.Get<AiTargetComponent>().Target, {});
    co_await TimeTracker::TaskWaitForSeconds(scaleDuration);
    // The enemy may have died during the wait, and its components with it. Otherwise the old
    // target replaces whatever was set meanwhile.
    if (enemy.IsAlive()) enemy.Get<AiTargetComponent>().Target = target;
}

void ApplyAnimation(Entity entity, AssetRef<SheetAnimationSo> animation) {
    auto* animator = entity.TryGet<CharacterAnimatorComponent>();
    if (!animator || !animation) return;
    // Switched off first, so that the animator does not choose another sheet over this one.
    animator->Enabled = false;
    SwitchCurrentAnimation(entity.Get<SheetAnimationComponent>(), animation);
}

void StopAnimation(Entity entity) {
    // Only hands control back; the sheet stays until the animator picks another.
    if (auto* animator = entity.TryGet<CharacterAnimatorComponent>()) animator->Enabled = true;
}

} // namespace AiUtils

} // namespace dravelund
