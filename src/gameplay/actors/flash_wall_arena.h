#pragma once

#include "core/ecs/game_entity.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <deque>
#include <vector>

namespace dravelund {

class RenderQuadSheetAnimator;

// One piece of the arena's wall, drawn as an animated quad at its entity's position.
class ArenaBorderEntity : public GameEntity {
public:
    static constexpr const char* ShowAnimation = "Show";
    static constexpr const char* IdleAnimation = "Idle";
    static constexpr const char* HideAnimation = "Hide";

    void Describe(Fields& fields) override;

    // Stands at the point as soon as its entity is there, and rises.
    void Appear(Vec2 point, bool flipX);
    // Sinks, then deactivates its object and says so.
    void HideBorder();

    Event<ArenaBorderEntity&> OnHiddenEvent;

private:
    void Awake() override;
    Routine Rise(Vec2 point, bool flipX);
    Routine Sink();

    Ref<RenderQuadSheetAnimator> _animator;
    float _showAnimationDuration = 0;
    float _hideAnimationDuration = 0;
};

// A square ring of wall round this object that keeps the hero in and shrinks, a step at a time, down to its target
// size, each step held back until the hero is near enough to the middle.
class FlashWallArena : public Component {
public:
    struct ArenaSettings {
        void Describe(Fields& fields);
        int StartSize() const { return _startSize; }
        int TargetSize() const { return _targetSize; }
        int ShrinkSpeed() const { return _shrinkSpeed; }

    private:
        int _startSize = 15;
        int _targetSize = 10;
        int _shrinkSpeed = 5; // Seconds of game time between two steps.
    };

    void Describe(Fields& fields) override;

    void SetSettings(ArenaSettings settings) { _arenaSettings = settings; }
    // Rings in this hero, from the start size.
    void Appear(Entity hero);
    void Shrink();
    void Hide();
    void DestroyArena();
    // Squared; 0 without a living hero.
    float DistanceFromHeroToCenter() const;
    static std::vector<Vec2> CalculateLinePoints(Vec2 start, Vec2 target, float step);

    int CurrentSize() const { return _currentSize; }

private:
    void Start() override;
    Routine AppearRoundItsWorldsHero();
    void Build(int size);
    std::vector<Vec2> RingPoints(int size) const;
    Ref<ArenaBorderEntity> CreateArenaBorderEntity();
    Routine Place(std::vector<Vec2> points);
    Routine HideAll(std::vector<Ref<ArenaBorderEntity>> walls);
    Routine ShrinkSteps();

    // Needs a GameEntity on the same object: its world's list names the hero.
    bool _appearOnStart = false;
    Entity _hero;
    ArenaSettings _arenaSettings;
    Template<ArenaBorderEntity> _borderTemplate;
    float _offsetBetweenWalls = 1;
    std::vector<Ref<ArenaBorderEntity>> _activeWalls;
    std::deque<Ref<ArenaBorderEntity>> _disabledWalls;
    RoutineHandle _shrinking;
    RoutineHandle _placing;
    int _currentSize = 0;
};

} // namespace dravelund
