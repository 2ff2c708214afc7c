#include "ui/run/results/mind_game_result_screen.h"

#include "app/localisation/localized_text.h"
#include "app/storage/i_storage_service.h"
#include "app/storage/providers/simple_providers.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_service.h"
#include "meta/hero/thought.h"
#include "meta/progression/startup/game_startup_service.h"
#include "ui/run/results/game_result_screen.h"

namespace dravelund {
namespace {

constexpr float ShowSeconds = 1;

} // namespace

void MindGameResultScreen::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("overlayButton", _overlayButton).Required();
    fields("ambitionTitle", _ambitionTitle).Required();
    fields("experienceLabel", _experienceLabel).Required();
    fields("closeTipView", _closeTipView).Required();
}

void MindGameResultScreen::Inject(Container& services) {
    services.Inject(_mindService, _gameStartupService, _storageService);
}

void MindGameResultScreen::Start() {
    _overlayButton->OnClick.Subscribe(this, &MindGameResultScreen::HandleOverlayButtonClicked);
    _closeTipView->SetActive(false);
}

void MindGameResultScreen::Setup(GameResultScreenViewModel& viewModel) {
    _viewModel = &viewModel;
    HeroData& hero = *_gameStartupService->Hero();
    if (!_mindService->MindExists(hero)) return Close();
    _mind = &_mindService->GetHeroMind(hero);
    _ambitionTitle->SetLocalizationKey(_mind->Ambitions.CurrentAmbition().Data->Title);
    _experienceLabel->SetText("");
}

void MindGameResultScreen::Open() {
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
    _closed = true;
    _root->SetActive(false);
    ClosedEvent.Raise();
}

void MindGameResultScreen::HandleOverlayButtonClicked() {
    if (_didFinishDisplayingResults && !_closed) Close();
}

Routine MindGameResultScreen::Finishing() {
    const std::vector<ThoughtPtr> thoughts = _viewModel->FinishMindRun();
    float gained = 0;
    for (const ThoughtPtr& thought : thoughts)
        gained += thought->ExperienceGain;
    if (!thoughts.empty()) {
        _closeTipView->SetActive(false);
        co_await WaitForSeconds(ShowSeconds);
    }
    _experienceLabel->SetText(Format("+{0}", static_cast<int>(gained)));
    _didFinishDisplayingResults = true;
    if (!thoughts.empty()) co_await WaitForSeconds(ShowSeconds);
    _closeTipView->SetActive(true);
}

} // namespace dravelund
