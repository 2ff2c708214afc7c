/*
 * Raises a square ring of wall pieces round the arena's centre, confines the hero to it and draws
 * it in step by step. Each size is a ring of its own: the old pieces are sent to hide while new
 * ones are placed, both spread over frames by routines. A piece that has finished hiding reports
 * itself through an event and waits in a queue to be used again. The arena holds the current size,
 * the standing pieces and the running routines, which have to be stopped before the ring is
 * changed or taken down.
 */
#include "gameplay/actors/flash_wall_arena.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/render_quad_sheet_animator.h"
#include "kit/animation/sheet_animation.h"
#include "kit/quads/quad_components.h"
#include "kit/quads/render_quad_component_provider.h"

namespace dravelund {
namespace {

constexpr int PlacedPerFrame = 10;
constexpr int HiddenPerFrame = 5;

} // namespace

void ArenaBorderEntity::Describe(Fields& fields) {
    GameEntity::Describe(fields);
    fields("animator", _animator).Required();
}

void ArenaBorderEntity::Awake() {
    GameEntity::Awake();
    // Both durations are kept because the routines below wait by time, not for a signal from the
    // animator.
    _showAnimationDuration = _animator->GetAnimationByName(ShowAnimation).Duration();
    _hideAnimationDuration = _animator->GetAnimationByName(HideAnimation).Duration();
}

void ArenaBorderEntity::Appear(Vec2 point, bool flipX) {
    GetTransform().SetPosition2D(point);
    StartRoutine(Rise(point, flipX));
}

void ArenaBorderEntity::HideBorder() {
    // A rise still under way must stop first, or it would later set the idle animation over the
    // hiding one.
    StopAllRoutines();
    StartRoutine(Sink());
}

// Its entity is made in the frame after the object wakes.
Routine ArenaBorderEntity::Rise(Vec2 point, bool flipX) {
    co_await WaitUntil([this] { return IsBound(); });
    const Entity piece = GetEntity();
    piece.Get<PositionComponent>().SetPosition(point);
    piece.Del<RefComponent<Transform>>();
    piece.Get<RenderQuad>().FlipX = flipX;
    _animator->SetAnimation(ShowAnimation);
    co_await TimeTracker::WaitForSeconds(_showAnimationDuration);
    _animator->SetAnimation(IdleAnimation);
}

Routine ArenaBorderEntity::Sink() {
    // A piece without its entity has nothing to animate, yet it waits and reports itself like the
    // others, so it still gets back to the queue.
    if (IsBound()) _animator->SetAnimation(HideAnimation);
    co_await TimeTracker::WaitForSeconds(_hideAnimationDuration);
    GetObject().SetActive(false);
    // Raised after the object is switched off, so a piece in the queue is inactive until Place
    // wakes it again.
    OnHiddenEvent.Raise(*this);
}

void FlashWallArena::ArenaSettings::Describe(Fields& fields) {
    fields("startSize", _startSize).AtLeast(1);
    fields("targetSize", _targetSize).AtLeast(1);
    fields("shrinkSpeed", _shrinkSpeed).AtLeast(0);
}

void FlashWallArena::Describe(Fields& fields) {
    fields("appearOnStart", _appearOnStart);
    fields("arenaSettings", _arenaSettings);
    fields("borderTemplate", _borderTemplate).Required();
    fields("offsetBetweenWalls", _offsetBetweenWalls).Positive();
}

void FlashWallArena::Start() {
    if (_appearOnStart) StartRoutine(AppearRoundItsWorldsHero());
}

// Its entity is made in the frame after the object starts. Without a living hero the ring still rises, and holds no
// one.
Routine FlashWallArena::AppearRoundItsWorldsHero() {
    const Ref<GameEntity> own = GetComponent<GameEntity>();
    if (!own) throw Error("{0} appears on its own, but has no GameEntity by whose world to find the hero", Name());
    co_await WaitUntil([own] { return own->IsBound(); });
    Appear(HeroOf(own->GetEntity().World()));
}

void FlashWallArena::Appear(Entity hero) {
    _hero = hero;
    _currentSize = _arenaSettings.StartSize();
    Build(_currentSize);
    _shrinking.Stop();
    _shrinking = StartRoutine(ShrinkSteps());
}

void FlashWallArena::Shrink() {
    // The ring never goes below the target size; a call at that size changes nothing.
    if (_arenaSettings.TargetSize() >= _currentSize) return;
    // Hiding must come before building, as it stops the current placement and takes all standing
    // pieces, which would otherwise include the new ring. A step from 20 to 19 brings each wall in
    // by half a unit.
    Hide();
    Build(--_currentSize);
}

// A placement still under way stops first, or the pieces it has yet to place would stand for good.
void FlashWallArena::Hide() {
    _placing.Stop();
    // The list is emptied as it is handed over, so the next ring starts with its own and no piece
    // is told to hide twice.
    StartRoutine(HideAll(std::exchange(_activeWalls, {})));
}

void FlashWallArena::DestroyArena() {
    // Stopped first, or a later step would build a new ring after the arena is gone.
    _shrinking.Stop();
    Hide();
    if (_hero.IsAlive()) _hero.Del<InsideAreaTeleportationComponent>();
}

// Gives the square of the distance: a hero 3 across and 4 up from the centre yields 25. Without a
// living hero it is 0, which lets the wait in ShrinkSteps pass.
float FlashWallArena::DistanceFromHeroToCenter() const {
    if (_hero.IsNull() || _hero.IsDead()) return 0;
    return SqrLength(_hero.Get<PositionComponent>().Position() - GetTransform().Position2D());
}

std::vector<Vec2> FlashWallArena::CalculateLinePoints(Vec2 start, Vec2 target, float step) {
    const Vec2 delta = target - start;
    const Vec2 direction = SqrLength(delta) > 0 ? delta / Length(delta) : Vec2();
    std::vector<Vec2> points;
    // Neither end is included, and the walk stops once a step or less remains, so it cannot
    // overshoot. From 0 to 4 by steps of 1 it gives 1, 2 and 3; by steps of 1.5 it gives 1.5 and
    // 3. The step must be above zero for the loop to end.
    for (Vec2 current = start; SqrLength(target - current) > step * step && direction != Vec2();) {
        current += direction * step;
        points.push_back(current);
    }
    return points;
}

void FlashWallArena::Build(int size) {
    const float half = static_cast<float>(size) * 0.5f;
    const Vec2 centre = GetTransform().Position2D();
    // The bounds hold at once, while the pieces are still rising. For a centre of (10, 10) and
    // size 20 the area starts at (0, 0) and is 20 wide and high.
    if (_hero.IsAlive())
        _hero.Set(InsideAreaTeleportationComponent{
            {centre.x - half, centre.y - half, static_cast<float>(size), static_cast<float>(size)}});
    _placing = StartRoutine(Place(RingPoints(size)));
}

std::vector<Vec2> FlashWallArena::RingPoints(int size) const {
    const float half = static_cast<float>(size) * 0.5f;
    const Vec2 centre = GetTransform().Position2D();
    const Vec2 leftBottom = centre + Vec2(-half, -half), leftTop = centre + Vec2(-half, half);
    const Vec2 rightBottom = centre + Vec2(half, -half), rightTop = centre + Vec2(half, half);
    // The corners are listed once here, as the lines leave out their ends. Size 4 with an offset
    // of 1 gives 4 corners and 3 points on each side, 16 in all.
    std::vector<Vec2> points{leftBottom, leftTop, rightBottom, rightTop};
    for (const auto& [from, to] :
         {std::pair(leftBottom, leftTop), {leftTop, rightTop}, {rightTop, rightBottom}, {rightBottom, leftBottom}})
        std::ranges::copy(CalculateLinePoints(from, to, _offsetBetweenWalls), std::back_inserter(points));
    return points;
}

Ref<ArenaBorderEntity> FlashWallArena::CreateArenaBorderEntity() {
    if (!_disabledWalls.empty()) {
        Ref<ArenaBorderEntity> piece = _disabledWalls.front();
        _disabledWalls.pop_front();
        return piece;
    }
    Ref<ArenaBorderEntity> piece = Instantiate(_borderTemplate);
    // Subscribed only when the piece is made. Doing so on each reuse would put it in the queue
    // several times after one hiding.
    piece->OnHiddenEvent.Subscribe(this, [this](ArenaBorderEntity& hidden) { _disabledWalls.emplace_back(&hidden); });
    return piece;
}

Routine FlashWallArena::Place(std::vector<Vec2> points) {
    Shuffle(points);
    const float centreX = GetTransform().Position2D().x;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Sixteen points take two frames, ten and then six. Hide can stop the routine between
        // batches, and the pieces placed by then are already in _activeWalls.
        if (i > 0 && i % PlacedPerFrame == 0) co_await TimeTracker::CoroutineYield();
        const Ref<ArenaBorderEntity> piece = CreateArenaBorderEntity();
        piece->GetObject().SetActive(true);
        _activeWalls.push_back(piece);
        piece->Appear(points[i], points[i].x > centreX);
    }
}

Routine FlashWallArena::HideAll(std::vector<Ref<ArenaBorderEntity>> walls) {
    Shuffle(walls);
    for (std::size_t i = 0; i < walls.size(); ++i) {
        if (i > 0 && i % HiddenPerFrame == 0) co_await TimeTracker::CoroutineYield();
        // A piece may have been destroyed during the frames this takes, so each is checked when
        // its turn comes.
        if (walls[i]) walls[i]->HideBorder();
    }
}

Routine FlashWallArena::ShrinkSteps() {
    while (_arenaSettings.TargetSize() < _currentSize) {
        // ShrinkSpeed is used as the seconds between steps, so a greater value shrinks the ring
        // more slowly.
        co_await TimeTracker::WaitForSeconds(static_cast<float>(_arenaSettings.ShrinkSpeed()));
        const int cells = _currentSize / 2 - 3; // from the centre, three short of the wall
        const float reach = static_cast<float>(cells);
        // The ring waits for the hero to come far enough in, so that the new wall does not close
        // on him. At size 20 the wall is 10 from the centre and the reach is 20 / 2 - 3 = 7, so
        // the squared distance must be at most 49.
        co_await WaitUntil([this, reach] { return DistanceFromHeroToCenter() <= reach * reach; });
        Shrink();
    }
}

} // namespace dravelund
