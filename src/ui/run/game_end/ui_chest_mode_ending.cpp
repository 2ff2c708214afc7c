/*
 * Shows the closing phrase and then the credits, with an overlap: the phrase fades out while the
 * credits, made from the _credits template, fade in and begin to scroll. RollCredits loads the
 * main menu once the text has passed through the frame.
 */
#include "ui/run/game_end/ui_chest_mode_ending.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "shell/localisation/localized_text.h"
#include "shell/scene_loading/scene_loader.h"

namespace dravelund {
namespace {

// Equals the fade in, the hold and the fade out together (3 + 3 + 3), so the phrase keeps growing
// until it is gone. A change to one of these times calls for a change here.
constexpr float GrowSeconds = 9;
constexpr float GrownScale = 1.1f;
constexpr float FadeSeconds = 3;
constexpr float HoldSeconds = 3;
constexpr float CreditsFadeSeconds = 1;

} // namespace

void UiCreditsController::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("movingRoot", _movingRoot).Required();
    fields("moveSpeed", _moveSpeed).Positive();
    fields("mainMenu", _mainMenu).Required();
}

Routine UiCreditsController::RollCredits() {
    co_await TweenExtensions::Progress(CreditsFadeSeconds, [this](float t) { _root->SetAlpha(t); });
    const Vec2 start = _movingRoot->AnchoredPosition();
    const auto& frame = static_cast<const RectTransform&>(_root->GetTransform());
    // The text travels its own height plus the frame's: a text of 2000 in a frame of 1000 moves
    // 3000 units, which takes 30 seconds at the default speed of 100.
    const Vec2 end = start + Vec2(0, _movingRoot->LocalRect().Size().y + frame.LocalRect().Size().y);
    co_await TweenExtensions::Progress((end.y - start.y) / _moveSpeed, [this, start, end](float t) {
        _movingRoot->SetAnchoredPosition(Lerp(start, end, t));
    });
    SceneLoader::GetInstance().LoadSceneAsync(*_mainMenu);
}

void UiChestModeEnding::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("phraseLabel", _phraseLabel).Required();
    fields("credits", _credits).Required();
}

Routine UiChestModeEnding::Ending(LocalizationKey phrase) {
    _phraseLabel->SetLocalizationKey(std::move(phrase));
    const Ref<Transform> phraseTransform(&_phraseLabel->GetTransform(), _phraseLabel->GetObject().GetLifetime());
    // Started and not awaited, so that the growth runs beside the fades.
    StartRoutine(TweenExtensions::Scale(phraseTransform, Vec3(1), Vec3(GrownScale), GrowSeconds));
    co_await TweenExtensions::Progress(FadeSeconds, [this](float t) { _root->SetAlpha(t); });
    co_await WaitForSeconds(HoldSeconds);
    Instantiate(_credits)->StartCredits();
    co_await TweenExtensions::ReverseProgress(FadeSeconds,
                                              [this](float f) { _root->SetAlpha(EasingFunctions::DefaultEasing(f)); });
}

} // namespace dravelund
