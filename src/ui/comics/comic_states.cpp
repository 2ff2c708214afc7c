/*
 * Runs the comic from the turn of the screen to the way out, one state at a time.
 * RotateScreenState leads to AutoShowComicState, which plays the timeline, and that leads to
 * ShowComicState, where the camera roams over the page. From either of the last two the exit
 * button ends in ComicStateMachine::Leave, which picks the main menu or the game. The saved
 * ShowType is shared by them all: it decides where playing stops, which limits hold the camera and
 * where Leave goes.
 */
#include "ui/comics/comic_states.h"

#include "commerce/monetisation/analytics/events/app_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "meta/comics/comic_data.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/user_data/data_saver.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "ui/comics/comic_controller.h"
#include "ui/comics/comic_input_service.h"
#include "ui/comics/comic_views.h"
#include "ui/menu/host/main_menu_states.h"

#include <limits>

namespace dravelund::comics {
namespace {

// A pinch that spreads the fingers further than this in one frame is a glitch of the touch screen.
constexpr float LargestPinchRatio = 10;
constexpr float Tolerance = 8 * std::numeric_limits<float>::min();

// Size (10, 6) around the anchor (2, 1) gives (-3, -2) here and (7, 4) in TopRight, both on the
// page at z 0.
Vec3 BottomLeft(const ShowComicStateData& data) {
    return {data.AnchorPosition() - data.ComicSize() / 2.0f, 0};
}

Vec3 TopRight(const ShowComicStateData& data) {
    return {data.AnchorPosition() + data.ComicSize() / 2.0f, 0};
}

} // namespace

// Both distances must be above zero to keep the camera in front of the page, and minDistance must
// not exceed maxDistance, which std::clamp in OnScrollWheel requires.
void ShowComicStateData::Describe(Fields& fields) {
    fields("comicSize", _comicSize);
    fields("anchorPosition", _anchorPosition);
    fields("maxDistance", _maxDistance).Positive();
    fields("minDistance", _minDistance).Positive();
}

void ShowComicConfig::Describe(Fields& fields) {
    fields("showFirstPartComicData", _showFirstPartComicData);
    fields("showAllComicStateData", _showAllComicStateData);
    fields("forceRotateToPortrait", _forceRotateToPortrait);
}

bool ShowsFirstPartOnly() {
    const ShowComicType type = DataSaver::ComicData().ShowType;
    return type == ShowComicType::ShowFirstPartOnly || type == ShowComicType::ShowFirstPartAndStartGame;
}

// Only the game route unloads the comic's scene here; LoadMainMenuState does it for itself on
// entry.
void ComicStateMachine::Leave() {
    if (DataSaver::ComicData().ShowType != ShowComicType::ShowFirstPartAndStartGame) return Enter<LoadMainMenuState>();
    SceneLoader::GetInstance().UnloadSceneAsync(_comicScene);
    Enter<LoadGameState>();
}

// A screen already wide keeps its side; only a narrow one is forced to LandscapeLeft. Portrait is
// forbidden before auto rotation is switched on, so that rotation cannot turn the screen back.
void RotateScreenState::OnStateEnter() {
    if (!_tracker.IsLandscape()) Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::AllowAutoRotationToPortrait(false);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    _stateMachine.Enter<AutoShowComicState>();
}

AutoShowComicState::AutoShowComicState(ComicStateMachine& stateMachine, Ref<ComicController> controller,
                                       Ref<AutoShowComicView> view, const ComicData& comic,
                                       IAnalyticsService& analytics)
    : _stateMachine(stateMachine),
      _controller(std::move(controller)),
      _view(std::move(view)),
      _comic(comic),
      _analytics(analytics) {
    // Not a frame of it before the screen has turned.
    _controller->Pause();
}

// Play comes last, so that nothing the timeline raises from its first moment is missed.
void AutoShowComicState::OnStateEnter() {
    _controller->OnShowedPartEvent.Subscribe(&_subscriptions, [this] { OnShowedPart(); });
    _controller->OnShowedFirstPartEvent.Subscribe(&_subscriptions, [this] { OnShowedFirstPart(); });
    _controller->OnShowedComicEvent.Subscribe(&_subscriptions, [this] { OnShowedComic(); });
    _view->OnNextButtonClickEvent.Subscribe(&_subscriptions, [this] { OnNext(); });
    _view->OnExitButtonClickEvent.Subscribe(&_subscriptions, [this] { OnExit(); });
    _controller->Play();
}

// Unsubscribing first keeps anything raised while the controller and view shut down from reaching
// a state that has been left.
void AutoShowComicState::OnStateExit() {
    _subscriptions.Reset();
    _controller->Disable();
    _view->ForceHide();
}

void AutoShowComicState::OnShowedPart() {
    _controller->Pause();
    _canShowNext = true;
    _view->ShowScreen();
}

// Lets one press through per stop: OnShowedPart sets _canShowNext and the first press clears it,
// so further presses while the button fades out do not call Play again.
void AutoShowComicState::OnNext() {
    if (!_canShowNext) return;
    _canShowNext = false;
    _controller->Play();
    _view->HideScreen();
}

void AutoShowComicState::OnShowedFirstPart() {
    if (ShowsFirstPartOnly()) Finish();
}

void AutoShowComicState::OnShowedComic() {
    Finish();
}

void AutoShowComicState::Finish() {
    _controller->Pause();
    _analytics.SendEvent(ComicShowedEvent(_comic.ComicName()));
    _stateMachine.Enter<ShowComicState>();
}

void AutoShowComicState::OnExit() {
    _analytics.SendEvent(ComicSkippedEvent(_comic.ComicName()));
    _stateMachine.Leave();
}

// The corner limits are worked out once, here, while the distances are read from the data at each
// use.
ShowComicState::ShowComicState(ComicStateMachine& stateMachine, const ShowComicStateData& firstPart,
                               const ShowComicStateData& all, Ref<ComicInputService> input, Ref<Camera> camera,
                               Ref<ShowComicView> view, const ComicData& comic)
    : _stateMachine(stateMachine),
      _firstPart(firstPart),
      _all(all),
      _input(std::move(input)),
      _camera(std::move(camera)),
      _view(std::move(view)),
      _comic(comic),
      _allComicBottomLeftLimit(BottomLeft(all)),
      _allComicRightTopLimit(TopRight(all)),
      _firstPartComicBottomLeftLimit(BottomLeft(firstPart)),
      _firstPartComicRightTopLimit(TopRight(firstPart)) {}

void ShowComicState::OnStateEnter() {
    _input->OnMovedTouchEvent.Subscribe(&_subscriptions, [this](Vec2 at, Vec2 by) { OnMovedTouch(at, by); });
    _input->OnMovedTwoTouchEvent.Subscribe(
        &_subscriptions, [this](Vec2 a, Vec2 aBy, Vec2 b, Vec2 bBy) { OnMovedTwoTouch(a, aBy, b, bBy); });
    _input->OnScrollWheelEvent.Subscribe(&_subscriptions, [this](float value) { OnScrollWheel(value); });
    _view->OnExitButtonClickEvent.Subscribe(&_subscriptions, [this] { _stateMachine.Leave(); });
    _view->ForceShow();
}

void ShowComicState::OnStateExit() {
    _subscriptions.Reset();
    _view->ForceHide();
}

// Moves the camera from the finger's present point on the page back to its last one, so the spot
// under the finger stays there. A finger going from x 2 to x 3 on the page moves the camera by -1.
void ShowComicState::OnMovedTouch(Vec2 position, Vec2 movement) {
    _view->StopHandAnimation();
    MoveCamera(ComicPoint(position - movement) - ComicPoint(position));
    ClampCamera();
}

void ShowComicState::OnMovedTwoTouch(Vec2 first, Vec2 firstMovement, Vec2 second, Vec2 secondMovement) {
    const Vec3 p1 = ComicPoint(first), p2 = ComicPoint(second);
    const Vec3 q1 = ComicPoint(first - firstMovement), q2 = ComicPoint(second - secondMovement);
    // Above 1 the fingers have spread. From 2 apart to 4 the ratio is 2, and a camera at z -8
    // moves to z -4.
    const float ratio = glm::length(p1 - p2) / glm::length(q1 - q2);
    // Fingers that started together give no ratio at all. The points come through the camera's rays, whose rounding
    // must not turn a spread of exactly the largest ratio into a glitch.
    if (!(ratio <= LargestPinchRatio * (1 + 1e-5f)) || std::abs(ratio) <= Tolerance) return;
    Transform& camera = _camera->GetTransform();
    // Scaling the camera's offset from p1 keeps that point where the first finger holds it, until
    // ClampCamera has to correct.
    camera.SetPosition(p1 + (camera.Position() - p1) / ratio);
    ClampCamera();
}

void ShowComicState::OnScrollWheel(float value) {
    const ShowComicStateData& active = Active();
    Transform& camera = _camera->GetTransform();
    // The camera sits at negative z, so its distance is -z: at z -5, with limits of 1 and 10, a
    // wheel value of 1 gives 6, and z becomes -6.
    const float distance = std::clamp(value - camera.Position().z, active.MinDistance(), active.MaxDistance());
    camera.SetPosition({Vec2(camera.Position()), -distance});
    ClampCamera();
}

const ShowComicStateData& ShowComicState::Active() const {
    return ShowsFirstPartOnly() ? _firstPart : _all;
}

Vec3 ShowComicState::ComicPoint(Vec2 screenPoint) const {
    return ViewportComicPoint(screenPoint / Vec2(_camera->PixelSize()));
}

// Solves Dot(Normal, Origin + Direction * along) = Distance for along: from z -5 straight towards
// the page, facing is 1 and along is 5. A ray parallel to the page has no solution, and a negative
// along lies behind the camera.
Vec3 ShowComicState::ViewportComicPoint(Vec2 viewportPoint) const {
    const Ray ray = _camera->ViewportPointToRay(viewportPoint);
    const float facing = glm::dot(_plane.Normal, ray.Direction);
    if (std::abs(facing) <= Tolerance) return {};
    const float along = (_plane.Distance - glm::dot(_plane.Normal, ray.Origin)) / facing;
    if (along < 0) return {};
    return ray.Origin + ray.Direction * along;
}

void ShowComicState::MoveCamera(Vec3 by) const {
    Transform& camera = _camera->GetTransform();
    camera.SetPosition(camera.Position() + by);
}

void ShowComicState::ClampCamera() const {
    const ShowComicStateData& active = Active();
    // Compares addresses, which works because Active hands out one of the two references and not a
    // copy.
    const bool firstPart = &active == &_firstPart;
    const Vec3 bottomLeft = firstPart ? _firstPartComicBottomLeftLimit : _allComicBottomLeftLimit;
    const Vec3 topRight = firstPart ? _firstPartComicRightTopLimit : _allComicRightTopLimit;

    Transform& camera = _camera->GetTransform();
    const Vec3 position = camera.Position();
    // Depth goes first, as the visible area checked below grows and shrinks with it.
    if (-position.z > active.MaxDistance())
        camera.SetPosition({Vec2(position), -active.MaxDistance()});
    else if (-position.z < active.MinDistance())
        camera.SetPosition({Vec2(position), -active.MinDistance()});

    const Vec3 low = ViewportComicPoint({0, 0});
    // A left edge seen at -6 with the limit at -5 moves the camera by +1; an edge already inside
    // gives 0.
    MoveCamera({std::max(bottomLeft.x - low.x, 0.0f), std::max(bottomLeft.y - low.y, 0.0f), 0});
    // Read again after the move above, which has shifted this corner too. If the view is larger
    // than the rectangle, this last correction wins, so maxDistance must be small enough for the
    // view to fit.
    const Vec3 high = ViewportComicPoint({1, 1});
    MoveCamera({std::min(topRight.x - high.x, 0.0f), std::min(topRight.y - high.y, 0.0f), 0});
}

void LoadMainMenuState::OnStateEnter() {
    SceneLoader& loader = SceneLoader::GetInstance();
    loader.UnloadSceneAsync(_comicScene);
    // The menu under the comic is the oldest scene, and so the active one again once the comic has gone.
    if (Scenes::Find(_mainMenuScene.SceneName())) {
        Log::Info("main menu loaded");
    } else {
        Log::Info("main menu not loaded");
        loader.LoadSceneAsync(_mainMenuScene);
    }
    if (!_config.ForceRotateToPortrait()) return;
    if (_tracker.IsLandscape()) Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::AllowAutoRotationToLandscape(false);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

} // namespace dravelund::comics
