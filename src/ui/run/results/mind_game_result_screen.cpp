/*
 * Plays the page that shows what a finished run added to the hero's ambition, and moves the data
 * on at the same time. Setup fills the slots and the bar with the figures from before the run, and
 * Finishing then ends the run, saves, sends particles from the slots that gained, and animates the
 * bar from the old figures to the new. The bar remembers the last experience it showed, so
 * DisplayCurrentStatus has to come before ChangeFill. Effects run as routines side by side, timed
 * by waits and not by one another's end. Each way out goes through Close, which raises
 * ClosedEvent.
 */
#include "ui/run/results/mind_game_result_screen.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought.h"
#include "meta/startup/game_startup_service.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "ui/menu/mind/mind_slot_views.h"
#include "ui/run/results/game_result_screen.h"

#include <algorithm>
#include <cmath>

namespace dravelund {
namespace {

// Used twice in Finishing: as the pause before the particles start and as the pause between the
// bar's change and the close tip.
constexpr float ShowSeconds = 1;
constexpr float ReachedScaleSeconds = 0.35f;
constexpr float MainCircleShrinkSeconds = 0.2f;
constexpr float CircleVanishSeconds = 0.15f;

// Clamped because the result drives scales and colours directly, where a value outside 0 to 1
// would show.
float Eased(float p) {
    return Clamp01(EasingFunctions::DefaultEasing(p));
}

// A share of the bar's width, kept as anchors so that it holds when the screen turns.
void SetShare(RectTransform& rect, float share) {
    // The right anchor is the only record of the share, and Fill reads it back as its starting
    // point.
    rect.SetAnchors({0, 0}, {share, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

// When offset and requirement are equal the callers divide by zero: 0/0 gives not-a-number and a
// positive gain gives infinity, and both count as full. Not-a-number needs its own test, since
// comparisons with it are false and std::max would hand it back.
float TargetShare(float normalized) {
    if (std::isnan(normalized) || normalized > 1) return 1;
    return std::max(normalized, 0.0f);
}

} // namespace

void ResultAmbitionExperienceBar::Describe(Fields& fields) {
    fields("parent", _parent).Required();
    fields("fillImage", _fillImage).Required();
    fields("changeImage", _changeImage).Required();
    fields("experienceParticleAttractPoint", _experienceParticleAttractPoint).Required();
    fields("requirementLabel", _requirementLabel).Required();
    fields("fillDuration", _fillDuration).AtLeast(0);
    fields("delay", _delay).AtLeast(0);
    fields("barImage", _barImage).Required();
    fields("barDefaultSprite", _barDefaultSprite);
    fields("barCompleteSprite", _barCompleteSprite);
}

float ResultAmbitionExperienceBar::GetTargetWidth(float normalized) const {
    return TargetShare(normalized) * _parent->Width();
}

// All three figures are on the same running scale, so the offset must be taken from both the
// experience and the requirement before they are compared or shown.
ResultAmbitionExperienceBar::Span ResultAmbitionExperienceBar::SpanOf(const HeroAmbitions& mind,
                                                                      const Ambition& ambition) {
    return {mind.Experience(), ambition.FlatExperienceOffset,
            ambition.GetExperienceRequirement(ambition.GetCurrentStage())};
}

void ResultAmbitionExperienceBar::ShowCount(float experience, const Span& span) const {
    _requirementLabel->SetText(Format("{0}/{1}", experience - span.Offset, span.Requirement - span.Offset));
}

// With experience 150, offset 100 and requirement 300, the share is 50/200 = 0.25 and the label
// reads 50/200. The experience is cached as the value from which the next CountUp starts.
void ResultAmbitionExperienceBar::DisplayCurrentStatus(const HeroAmbitions& mind, const Ambition& ambition) {
    const Span span = SpanOf(mind, ambition);
    const float share = TargetShare((span.Experience - span.Offset) / (span.Requirement - span.Offset));
    SetShare(*_fillImage, share);
    SetShare(*_changeImage, share);
    _cachedExperience = span.Experience;
    ShowCount(span.Experience, span);
}

// The bar and the number run as two separate routines. The span is read anew here, so the run's
// gain must already be in the ambitions.
void ResultAmbitionExperienceBar::ChangeFill(const HeroAmbitions& mind, const Ambition& ambition) {
    const Span span = SpanOf(mind, ambition);
    StartRoutine(Fill(TargetShare((span.Experience - span.Offset) / (span.Requirement - span.Offset))));
    StartRoutine(CountUp(span));
}

// The preview grows to the target first, then after the delay the main fill follows from the same
// start. With the default times that takes 0.35 + 0.25 + 0.35 = 0.95 seconds. The lerp is
// unclamped, so any overshoot of the easing reaches the bar.
Routine ResultAmbitionExperienceBar::Fill(float target) {
    const float start = _fillImage->AnchorMax().x;
    const Ref<RectTransform> change = _changeImage, fill = _fillImage;
    co_await TweenExtensions::Progress(_fillDuration, [change, start, target](float p) {
        SetShare(*change, LerpUnclamped(start, target, EasingFunctions::DefaultEasing(p)));
    });
    co_await WaitForSeconds(_delay);
    co_await TweenExtensions::Progress(_fillDuration, [fill, start, target](float p) {
        SetShare(*fill, LerpUnclamped(start, target, EasingFunctions::DefaultEasing(p)));
    });
}

// The span is taken by value because the routine outlives the caller's local. From 10 to 14 there
// are 4 steps of 0.35 / 4 = 0.0875 seconds, showing 10, 11, 12, 13 and 14. With no gain the number
// is shown once without a wait, and with a loss the loop doesn't run.
Routine ResultAmbitionExperienceBar::CountUp(Span span) {
    const int steps = ToInt(span.Experience - _cachedExperience);
    const float step = steps > 0 ? _fillDuration / float(steps) : 0;
    // The last whole step at or below the experience is the last shown.
    for (float value = _cachedExperience; value <= span.Experience; value += 1) {
        ShowCount(value, span);
        if (step > 0) co_await WaitForSeconds(step);
    }
    _cachedExperience = span.Experience;
}

void ResultAmbitionExperienceBar::DisplayCompleteView(bool value) const {
    _barImage->SetSprite(value ? _barCompleteSprite : _barDefaultSprite);
}

void MindExperienceParticleEffect::Describe(Fields& fields) {
    fields("movePivot", _movePivot).Required();
    fields("experienceLabel", _experienceLabel).Required();
    fields("origin", _origin).Required();
    fields("offset", _offset);
    fields("moveUpDuration", _moveUpDuration).AtLeast(0);
    fields("showMainCircleDuration", _showMainCircleDuration).AtLeast(0);
    fields("showMultipleCircleDuration", _showMultipleCircleDuration).AtLeast(0);
    fields("circlesMoveDuration", _circlesMoveDuration).AtLeast(0);
    fields("mainCircle", _mainCircle).Required();
    fields("circlesOffset", _circlesOffset);
    fields("multipleCirclesRoot", _multipleCirclesRoot).Required();
    fields("smallCircles", _smallCircles);
}

// Keeps the effect invisible until ShowEffect is called: an empty text and both circle roots at
// scale 0.
void MindExperienceParticleEffect::Start() {
    _experienceLabel->SetText("");
    _experienceLabel->GetTransform().SetLocalScale(1);
    _mainCircle->SetLocalScale(0);
    _multipleCirclesRoot->SetLocalScale(0);
}

void MindExperienceParticleEffect::ShowEffect(int experienceAmount, Ref<Transform> target) {
    StartRoutine(Splash(experienceAmount, std::move(target)));
}

// The stages run strictly one after another, 0.9 seconds in all with the default times, before the
// small circles take off. The references are copied to locals so that the tween callbacks hold
// them by themselves.
Routine MindExperienceParticleEffect::Splash(int experienceAmount, Ref<Transform> target) {
    const Ref<Label> label = _experienceLabel;
    const Ref<Transform> pivot = _movePivot, origin = _origin, mainCircle = _mainCircle, ring = _multipleCirclesRoot;
    // A previous run leaves the label shrunk to 0, so the scales are set again before each splash.
    label->GetTransform().SetLocalScale(1);
    mainCircle->SetLocalScale(0);
    ring->SetLocalScale(0);
    const Color shown = label->GetColor(), clear = shown.WithAlpha(0);
    label->SetText(ToText(experienceAmount));

    const Vec3 offset = _offset;
    co_await TweenExtensions::Progress(_moveUpDuration, [=](float p) {
        const float e = Eased(p);
        pivot->SetPosition(origin->Position() + e * offset);
        label->SetColor(clear + (shown - clear) * e);
    });
    // The number shrinks by as much as the circle grows, so one seems to turn into the other.
    co_await TweenExtensions::Progress(_showMainCircleDuration, [=](float p) {
        const float e = Eased(p);
        label->GetTransform().SetLocalScale(1 - e);
        mainCircle->SetLocalScale(e);
    });
    co_await TweenExtensions::Progress(MainCircleShrinkSeconds, [=](float p) { mainCircle->SetLocalScale(1 - p); });

    const std::vector<Ref<Transform>> circles = _smallCircles;
    const float radius = _circlesOffset;
    co_await TweenExtensions::Progress(_showMultipleCircleDuration, [=](float p) {
        ring->SetLocalScale(p);
        const size_t count = circles.size();
        for (size_t idx = 0; idx < count; ++idx) {
            // With 4 circles and a radius of 10 the angles are 0, 90, 180 and 270 degrees, which
            // gives (0, -10), (10, 0), (0, 10) and (-10, 0).
            const float angle = float(idx) * 360 / float(count) * Deg2Rad;
            // Counter-clockwise from the point below the centre.
            circles[idx]->SetLocalPosition({radius * std::sin(angle), -radius * std::cos(angle), 0});
            // Fly ends by shrinking its circle, so the scale has to be restored here for the next
            // burst.
            circles[idx]->SetLocalScale(1);
        }
    });
    for (const Ref<Transform>& circle : circles)
        StartRoutine(Fly(circle, target));
}

Routine MindExperienceParticleEffect::Fly(Ref<Transform> circle, Ref<Transform> target) {
    const Vec3 start = circle->Position();
    // Bend and jitter are drawn once, before the tween, so each circle keeps one smooth path and
    // the circles arrive at different moments.
    const Vec2 bend = Random::InsideUnitCircle();
    const float jitter = Random::Value();
    const float duration = _circlesMoveDuration + jitter;
    co_await TweenExtensions::Progress(duration, [=](float p) {
        // The target is read on each step, so the flight still ends on it if the bar moves
        // meanwhile.
        const Vec3 end = target->Position();
        // The control point is the midpoint pushed aside by up to half the distance: over 200
        // units it lies at 100, at most 100 off the line.
        const Vec3 control = start + (end - start) / 2.0f + Vec3(bend, 0) * glm::length(end - start) / 2.0f;
        // The circle is at share p of the way from the start to a point that itself runs from the
        // control point to the end. At p = 1 both shares are full, so it lands exactly on the end
        // whatever the bend.
        circle->SetPosition(start + p * ((control + p * (end - control)) - start));
    });
    co_await TweenExtensions::Progress(
        CircleVanishSeconds, [circle](float p) { circle->SetLocalScale(EasingFunctions::EaseOutElastic(1 - p)); });
}

void MindGameResultScreen::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("overlayButton", _overlayButton).Required();
    fields("mindSlots", _mindSlots).Required();
    fields("experienceBar", _experienceBar).Required();
    fields("barChangeDelay", _barChangeDelay).AtLeast(0);
    fields("ambitionTitle", _ambitionTitle).Required();
    fields("ambitionReached", _ambitionReached).Required();
    fields("closeTipView", _closeTipView).Required();
    fields("ambitionSlot", _ambitionSlot).Required();
}

void MindGameResultScreen::Inject(Container& services) {
    services.Inject(_mindService, _gameStartupService, _storageService);
}

void MindGameResultScreen::Start() {
    _overlayButton->OnClick.Subscribe(this, &MindGameResultScreen::HandleOverlayButtonClicked);
    _closeTipView->SetActive(false);
    _ambitionReached->GetObject().SetActive(false);
}

void MindGameResultScreen::Setup(GameResultScreenViewModel& viewModel) {
    _viewModel = &viewModel;
    HeroData& hero = *_gameStartupService->Hero();
    // This can raise ClosedEvent from within Setup, so a listener has to subscribe before Setup is
    // called.
    if (!_mindService->MindExists(hero)) return Close();
    HeroMind& mind = _mindService->GetHeroMind(hero);
    _mind = mind;
    _mindSlots->Setup(mind);
    _ambitionSlot->Setup(mind);
    // The views keep showing what they held, even as the run's end empties a slot.
    for (const Ref<MindSlotView>& slot : _mindSlots->Slots())
        slot->UnsubscribeFromSlot();
    const Ambition& current = mind.Ambitions.CurrentAmbition();
    // Must happen before FinishMindRun, so that the bar holds the old experience to animate from.
    _experienceBar->DisplayCurrentStatus(mind.Ambitions, current);
    _ambitionTitle->SetLocalizationKey(current.Data->Title());
    UpdateAmbitionReachedView();
}

void MindGameResultScreen::Open() {
    // Setup may have closed the page already; without this check it would come back on and
    // ClosedEvent would be raised again.
    if (_closed) return;
    _root->SetActive(true);
    FinishRun();
}

void MindGameResultScreen::FinishRun() {
    if (_mind && _storageService->User().Data().TutorialProgressionData.MindUnlocked)
        StartRoutine(Finishing());
    else
        Close();
}

void MindGameResultScreen::Close() {
    // Set before the event is raised, so a listener that calls Open again finds the page closed.
    _closed = true;
    _root->SetActive(false);
    ClosedEvent.Raise();
}

void MindGameResultScreen::HandleOverlayButtonClicked() {
    // Taps are ignored until the results are out, and a second tap after closing does not raise
    // the event again.
    if (_didFinishDisplayingResults && !_closed) Close();
}

// Needs _mind to be set. An ambition counts as complete when it is unlocked or when it could be
// upgraded now.
bool MindGameResultScreen::IsAmbitionComplete() const {
    const Ambition& current = _mind->Ambitions.CurrentAmbition();
    return current.Status == AmbitionStatusEnum::Unlocked || _mind->Ambitions.CanUpgradeAmbition(current);
}

Routine MindGameResultScreen::Finishing() {
    // Taken before the run is finished, because the gain itself may complete the ambition, and in
    // that case the particles should still fly.
    const bool wasComplete = IsAmbitionComplete();
    const std::vector<ThoughtPtr> thoughts = _viewModel->FinishMindRun();
    // What the thoughts spent and gave stays, whatever the player does next.
    _storageService->SaveAll();
    if (thoughts.empty()) {
        _didFinishDisplayingResults = true;
        _closeTipView->SetActive(true);
        co_return;
    }
    _closeTipView->SetActive(false);
    co_await WaitForSeconds(ShowSeconds);

    for (const Ref<MindSlotView>& slot : _mindSlots->Slots()) {
        // Slots whose thought is not among the returned ones send nothing, and no slot does if the
        // ambition was complete beforehand. The cached thought is compared because the slot itself
        // may have been emptied by now.
        if (wasComplete || std::ranges::find(thoughts, slot->CachedThought()) == thoughts.end()) continue;
        if (const Ref<MindExperienceParticleEffect> effect =
                slot->GetObject().GetComponentInChildren<MindExperienceParticleEffect>())
            effect->ShowEffect(ToInt(slot->CachedThought()->ExperienceGain),
                               _experienceBar->ExperienceParticleAttractPoint());
    }
    for (const Ref<MindSlotView>& slot : _mindSlots->Slots())
        slot->UpdateEnergyView();
    // Counted from the start of the particle effects, which go on by themselves during this wait.
    co_await WaitForSeconds(_barChangeDelay);

    _experienceBar->ChangeFill(_mind->Ambitions, _mind->Ambitions.CurrentAmbition());
    // From here a tap closes the page, though the tip that says so appears only after the pause
    // below.
    _didFinishDisplayingResults = true;
    UpdateAmbitionReachedView();
    co_await WaitForSeconds(ShowSeconds);
    _closeTipView->SetActive(true);
}

void MindGameResultScreen::UpdateAmbitionReachedView() {
    if (!IsAmbitionComplete()) {
        _ambitionReached->GetObject().SetActive(false);
        return;
    }
    _ambitionReached->GetObject().SetActive(true);
    StartRoutine(ShowAmbitionReached());
}

Routine MindGameResultScreen::ShowAmbitionReached() {
    _experienceBar->DisplayCompleteView(true);
    // Grows from whatever scale the label has now, so a call made when it is already at full size
    // shows no movement.
    co_await TweenExtensions::Scale(_ambitionReached->GetTransform(), _ambitionReached->GetTransform().LocalScale(),
                                    Vec3(1), ReachedScaleSeconds);
}

} // namespace dravelund
