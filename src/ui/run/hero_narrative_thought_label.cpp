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
    if (Trim(text).empty()) return Fade(0, 0, 0);
    _label->SetText(text);
    Fade(0, 1, _appearDuration);
}

void HeroNarrativeThoughtLabel::Hide() {
    if (_canvasGroup->Alpha() != 0) Fade(1, 0, _disappearDuration);
}

// On the shared host, so that a fade runs to its end though the loading screen turns its canvas off meanwhile.
void HeroNarrativeThoughtLabel::Fade(float from, float to, float duration) {
    _fade.Stop();
    _fade = CoroutineRunner::Instance().StartRoutine(
        OrsikTweenExtensions::DoFloat(from, to, duration, [group = _canvasGroup](float alpha) {
            if (group) group->SetAlpha(alpha);
        }));
}

} // namespace dravelund
