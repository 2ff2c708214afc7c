/*
 * Picks one narrative line from the chosen hero's thoughts and fades it in and out on the loading
 * screen. Show draws the text and starts the fade in, Hide starts the fade out, and both hand
 * their routine to the shared CoroutineRunner. The canvas group's alpha is how Hide knows whether
 * anything was shown.
 */
#include "ui/run/hero_narrative_thought_label.h"

#include "core/utils/coroutine_runner.h"
#include "core/utils/instantiator.h"
#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/base/strings.h"
#include "engine/scene/template.h"
#include "meta/hero/mind_service.h"
#include "meta/startup/game_startup_service.h"

namespace dravelund {
namespace {

std::string PickThought() {
    const auto hero = Instantiator::Instance().Resolve<IGameStartupService>().Hero();
    IMindService& minds = Instantiator::Instance().Resolve<IMindService>();
    if (!hero || !minds.MindExists(*hero)) return "";
    const HeroMind& mind = minds.GetHeroMind(*hero);
    // Inventory thoughts and slotted ones go into one list, so three and two make a pool of five
    // to sample from.
    std::vector<ThoughtPtr> thoughts = mind.Inventory.Thoughts();
    std::ranges::copy(mind.Slots.GetActiveThoughts(), std::back_inserter(thoughts));
    return thoughts.empty() ? "" : SampleOne(thoughts)->NarrativeKey.GetString();
}

} // namespace

void HeroNarrativeThoughtLabel::Describe(Fields& fields) {
    fields("label", _label).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("appearDuration", _appearDuration).AtLeast(0);
    fields("disappearDuration", _disappearDuration).AtLeast(0);
}

void HeroNarrativeThoughtLabel::Show() {
    const std::string text = PickThought();
    // A text of blanks counts as none; alpha 0 then also keeps Hide from starting a fade.
    if (Trim(text).empty()) return _canvasGroup->SetAlpha(0);
    _label->SetText(text);
    Fade(TweenExtensions::Progress(_appearDuration, SetAlpha()));
}

void HeroNarrativeThoughtLabel::Hide() {
    if (_canvasGroup->Alpha() != 0) Fade(TweenExtensions::ReverseProgress(_disappearDuration, SetAlpha()));
}

std::function<void(float)> HeroNarrativeThoughtLabel::SetAlpha() const {
    // The copied reference is tested at each step, since the fade can outlast this label.
    return [group = _canvasGroup](float alpha) {
        if (group) group->SetAlpha(alpha);
    };
}

// On the shared host, so that a fade runs to its end though the loading screen turns its canvas off meanwhile. The
// fades leave each other running.
void HeroNarrativeThoughtLabel::Fade(Routine fade) {
    CoroutineRunner::Instance().StartRoutine(std::move(fade));
}

} // namespace dravelund
