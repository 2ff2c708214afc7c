#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace dravelund {

class GameResultScreenViewModel;
class HeroMind;
class IGameStartupService;
class IMindService;
class IStorageService;
class LocalizedText;

// The result screen's first page: what the run's slotted thoughts added to the hero's ambition. It closes itself at
// once when the hero has no mind or the mind is still locked, and otherwise on a tap once it has shown the gain.
class MindGameResultScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(GameResultScreenViewModel& viewModel);
    void Open();
    void FinishRun();
    void Close();
    void HandleOverlayButtonClicked();

    Event<> ClosedEvent;

private:
    void Start() override;
    Routine Finishing();

    Ref<GameObject> _root;
    Ref<Button> _overlayButton;
    Ref<LocalizedText> _ambitionTitle;
    Ref<Label> _experienceLabel;
    Ref<GameObject> _closeTipView;
    Ref<IMindService> _mindService;
    Ref<IGameStartupService> _gameStartupService;
    Ref<IStorageService> _storageService;
    GameResultScreenViewModel* _viewModel = nullptr; // Its scope lasts as long as the scene.
    HeroMind* _mind = nullptr;
    bool _closed = false;
    bool _didFinishDisplayingResults = false;
};

} // namespace dravelund
