#pragma once

#include "core/utils/state_machine.h"
#include "engine/base/math.h"
#include "engine/base/owner.h"
#include "engine/base/ref.h"

namespace dravelund {
class AddressableSceneLoadingData;
class IAnalyticsService;
class OrientationTracker;
class SceneLoadingData;
namespace engine {
class Camera;
class Fields;
} // namespace engine
} // namespace dravelund

namespace dravelund::comics {

class AutoShowComicView;
class ComicController;
class ComicData;
class ComicInputService;
class ShowComicView;

// The rectangle of the comic's plane that may be looked at, and how near and far the camera may be.
class ShowComicStateData {
public:
    void Describe(Fields& fields);

    Vec2 ComicSize() const { return _comicSize; }
    // The centre of the rectangle.
    Vec2 AnchorPosition() const { return _anchorPosition; }
    float MaxDistance() const { return _maxDistance; }
    float MinDistance() const { return _minDistance; }

private:
    Vec2 _comicSize{1}, _anchorPosition{};
    float _maxDistance = 10, _minDistance = 1;
};

class ShowComicConfig {
public:
    void Describe(Fields& fields);

    const ShowComicStateData& ShowFirstPartComicData() const { return _showFirstPartComicData; }
    const ShowComicStateData& ShowAllComicStateData() const { return _showAllComicStateData; }
    // On the way back to the menu.
    bool ForceRotateToPortrait() const { return _forceRotateToPortrait; }

private:
    ShowComicStateData _showFirstPartComicData, _showAllComicStateData;
    bool _forceRotateToPortrait = false;
};

// The points p with Dot(Normal, p) equal to Distance.
struct Plane {
    Vec3 Normal{};
    float Distance = 0;
};

// Whether the comic now showing stops after its first part.
bool ShowsFirstPartOnly();

// The comic's states, and the one rule by which both exit buttons leave it.
class ComicStateMachine : public BaseStateMachine {
public:
    explicit ComicStateMachine(const AddressableSceneLoadingData& comicScene) : _comicScene(comicScene) {}

    // Into the run for a comic that leads to one, and otherwise back to the menu.
    void Leave();

private:
    const AddressableSceneLoadingData& _comicScene;
};

// Turns the screen wide and keeps it so while the comic is open.
class RotateScreenState : public IState, public IStateEnter {
public:
    RotateScreenState(ComicStateMachine& stateMachine, OrientationTracker& tracker)
        : _stateMachine(stateMachine), _tracker(tracker) {}

    void OnStateEnter() override;

private:
    ComicStateMachine& _stateMachine;
    OrientationTracker& _tracker;
};

// The timeline plays, stopping for Next at each part, until the part or the comic that was asked for has been shown.
class AutoShowComicState : public IState, public IStateEnter, public IStateExit {
public:
    AutoShowComicState(ComicStateMachine& stateMachine, Ref<ComicController> controller, Ref<AutoShowComicView> view,
                       const ComicData& comic, IAnalyticsService& analytics);

    void OnStateEnter() override;
    void OnStateExit() override;

private:
    void OnShowedPart();
    void OnNext();
    void OnShowedFirstPart();
    void OnShowedComic();
    void OnExit();
    void Finish();

    ComicStateMachine& _stateMachine;
    Ref<ComicController> _controller;
    Ref<AutoShowComicView> _view;
    const ComicData& _comic;
    IAnalyticsService& _analytics;
    bool _canShowNext = false;
    Owner _subscriptions;
};

// The comic is looked at freely: a drag pans, a pinch or the wheel zooms, and the camera never shows anything beyond
// the part of the comic that has been played.
class ShowComicState : public IState, public IStateEnter, public IStateExit {
public:
    ShowComicState(ComicStateMachine& stateMachine, const ShowComicStateData& firstPart, const ShowComicStateData& all,
                   Ref<ComicInputService> input, Ref<engine::Camera> camera, Ref<ShowComicView> view,
                   const ComicData& comic);

    void OnStateEnter() override;
    void OnStateExit() override;

    void OnMovedTouch(Vec2 position, Vec2 movement);
    void OnMovedTwoTouch(Vec2 first, Vec2 firstMovement, Vec2 second, Vec2 secondMovement);
    void OnScrollWheel(float value);

private:
    const ShowComicStateData& Active() const;
    // Where the camera's ray through the screen point meets the comic, or the origin when it never does.
    Vec3 ComicPoint(Vec2 screenPoint) const;
    Vec3 ViewportComicPoint(Vec2 viewportPoint) const;
    void ClampCamera() const;
    void MoveCamera(Vec3 by) const;

    ComicStateMachine& _stateMachine;
    const ShowComicStateData &_firstPart, &_all;
    // The comic's page.
    const Plane _plane{{0, 0, 1}, 0};
    Ref<ComicInputService> _input;
    Ref<engine::Camera> _camera;
    Ref<ShowComicView> _view;
    const ComicData& _comic;
    Vec3 _allComicBottomLeftLimit{}, _allComicRightTopLimit{};
    Vec3 _firstPartComicBottomLeftLimit{}, _firstPartComicRightTopLimit{};
    Owner _subscriptions;
};

// Back to the menu under the comic, or to a new one when it has gone.
class LoadMainMenuState : public IState, public IStateEnter {
public:
    LoadMainMenuState(const AddressableSceneLoadingData& comicScene, const SceneLoadingData& mainMenuScene,
                      const ShowComicConfig& config, OrientationTracker& tracker)
        : _comicScene(comicScene), _mainMenuScene(mainMenuScene), _config(config), _tracker(tracker) {}

    void OnStateEnter() override;

private:
    const AddressableSceneLoadingData& _comicScene;
    const SceneLoadingData& _mainMenuScene;
    const ShowComicConfig& _config;
    OrientationTracker& _tracker;
};

} // namespace dravelund::comics
